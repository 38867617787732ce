// Fuzz target: any bytes as a car file, opened, edited a little and saved through the form, must come
// back as the car file layout says: a field whose control was not changed as read, and no crash.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "../tests/open_save_check.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    auto path = std::filesystem::path(base) / ("torvek-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// The edits follow from the input, so every run of one input does the same.
std::vector<testing_support::UserEdit> EditsFor(const std::vector<std::uint8_t>& input) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::uint8_t b : input) hash = (hash ^ b) * 16777619u;
  std::mt19937 rng(hash);
  return testing_support::RandomEdits(rng);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> input(data, data + size);
  const auto edits = EditsFor(input);
  const auto expected = testing_support::ExpectedOpenSave(input, edits);
  const auto actual = testing_support::ActualOpenSave(input, edits, Folder());
  if (!(expected == actual)) {
    std::fprintf(stderr, "open, %s and save differ from the layout: %s\n", testing_support::Describe(edits).c_str(),
                 testing_support::DescribeDifference(expected, actual).c_str());
    std::abort();
  }
  return 0;
}
