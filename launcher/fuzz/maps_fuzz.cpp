// Fuzz target: any bytes as maps.lst must give the first 33 lines' maps, or "No maps defined!" for no line.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/map_list_check.h"
#include "form1.h"

namespace {

class RecordingMessageBoxes : public forms::MessageBoxes {
 public:
  void MsgBox(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }
  std::vector<kalvr::checking::Message> shown;
};

class NoProgramStart : public forms::ProgramStart {
 public:
  // Load must never start the game.
  void Start(const forms::ProgramCommand&) override {
    std::fprintf(stderr, "a program was started while loading maps.lst\n");
    std::abort();
  }
};

std::string privateFolder;

// maps.lst is read from the current folder, so each process gets a folder of its own for good.
void EnterPrivateFolder() {
  if (!privateFolder.empty()) return;
  const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/kalvr-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
    std::perror("kalvr-fuzz folder");
    std::abort();
  }
  privateFolder = pattern;
  // A crash keeps the folder, with the maps.lst that caused it.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(privateFolder, ignored);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterPrivateFolder();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::FILE* file = std::fopen(kalvr::Form1::MapListFile, "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
    std::perror("writing maps.lst");
    std::abort();
  }

  RecordingMessageBoxes messages;
  NoProgramStart programs;
  kalvr::Form1 form(messages, programs);
  form.Load();

  const auto expected = kalvr::checking::ExpectedOutcome(bytes);
  const auto actual = kalvr::checking::ObservedOutcome(form, messages.shown);
  if (!(expected == actual)) {
    std::fprintf(stderr, "maps.lst read wrongly: %s\n", kalvr::checking::DescribeDifference(expected, actual).c_str());
    std::abort();
  }
  return 0;
}
