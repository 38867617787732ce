// Fuzz target: any bytes as a car file, opened and saved through the form, must come back as the
// car file layout says, with nothing but the managed fields changed and no crash.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> input(data, data + size);
  const auto expected = testing_support::ExpectedOpenSave(input);
  const auto actual = testing_support::ActualOpenSave(input, Folder());
  if (!(expected == actual)) {
    std::fprintf(stderr, "open and save differ from the layout: %s\n",
                 testing_support::DescribeDifference(expected, actual).c_str());
    std::abort();
  }
  return 0;
}
