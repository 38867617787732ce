// Shared test scaffolding: a scratch folder to run in, recorded message boxes and program starts, and Form1.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "form1.h"
#include "forms/services.h"

namespace kalvr::testing {

struct ShownMessage {
  std::string text;
  std::string title;
};

class RecordedMessageBoxes : public forms::MessageBoxes {
 public:
  void MsgBox(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }
  std::vector<ShownMessage> shown;
};

// Records each start; fails with failWith when it is set.
class RecordedProgramStart : public forms::ProgramStart {
 public:
  std::string ProgramPath(const std::string& quakeFolder) const override { return quakeFolder + "/quake2"; }
  void Start(const forms::ProgramCommand& command) override {
    if (failWith != 0) throw std::system_error(failWith, std::generic_category(), command.program);
    started.push_back(command);
  }
  std::vector<forms::ProgramCommand> started;
  int failWith = 0;
};

// A fresh folder that is the current folder while the test runs, since maps.lst is read from there.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    // create_directory is false for a name already taken, so each folder is new and ours alone.
    std::mt19937_64 random(std::random_device{}());
    do {
      path_ = std::filesystem::temp_directory_path() / ("kalvr-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// The text between double quotes. It takes a reference: "\"" + a temporary string draws a false
// -Wrestrict warning from GCC 12 at -O3 (GCC bug 105329).
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What a recording stand-in for quake2 wrote into file: its arguments, one a line. The file
// appears whole; nothing comes back when it has not appeared within the time allowed.
inline std::vector<std::string> ReadRecordedArguments(const std::filesystem::path& file) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::string> arguments;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) arguments.push_back(line);
  return arguments;
}

// Form1 in a scratch folder with recorded services, as it is before Load.
class LauncherTest : public ::testing::Test {
 protected:
  void WriteMapList(const std::string& bytes) { WriteFile(folder.Path() / "maps.lst", bytes); }

  // Writes maps.lst and raises Load, as the program's start does.
  void LoadWith(const std::string& bytes) {
    WriteMapList(bytes);
    form.Load();
  }

  forms::CheckBox& Box(const std::string& caption) {
    for (forms::CheckBox* box : form.FlagBoxes()) {
      if (box->Caption() == caption) return *box;
    }
    throw std::invalid_argument("no check box " + caption);
  }

  ScratchFolder folder;
  RecordedMessageBoxes messages;
  RecordedProgramStart programs;
  Form1 form{messages, programs};
};

}  // namespace kalvr::testing
