// Test support: scripted dialogs, recorded message boxes, fault-injecting files, car file fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "car_file_builder.h"
#include "file_bytes.h"
#include "forms/application.h"
#include "platform_files.h"
#include "torvekmain.h"

namespace testing_support {

// Answers file dialogs from a queue (a name, or nothing for cancel) and records each request.
class ScriptedDialogs : public forms::DialogService {
 public:
  struct Request {
    forms::TDialogKind kind;
    std::string fileName;  // as the dialog stood when shown
    std::string filter;
    std::set<forms::TOpenOption> options;
  };
  void Answer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  std::optional<std::string> Execute(forms::TDialogKind kind, const forms::TOpenDialog& dialog) override;
  std::vector<Request> requests;

 private:
  std::deque<std::optional<std::string>> answers_;
};

class RecordingMessages : public forms::MessageBoxService {
 public:
  struct Shown {
    std::string caption, text;
    forms::TMsgIcon icon;
  };
  void Show(const std::string& caption, const std::string& text, forms::TMsgIcon icon) override {
    shown.push_back({caption, text, icon});
  }
  std::vector<Shown> shown;
};

enum class FileStep { None, OpenRead, FileSize, Read, Close, BeginSave, Write, Flush, Commit };
const char* StepName(FileStep step);
inline void PrintTo(FileStep step, std::ostream* out) { *out << StepName(step); }

// The real file service, except that one chosen step fails with a chosen I/O error before it runs.
class FaultyFiles : public forms::FileService {
 public:
  void FailAt(FileStep step, int ioCode) { FailAt(step, forms::EInOutError(ioCode)); }
  // Fails as the real service would on that system error (an errno, or a GetLastError value), so its
  // mapping to an I/O error is part of the fault.
  void FailWithSystemError(FileStep step, int error) { FailAt(step, RealFileService::ErrorOf(error)); }
  void FailInPlace(InPlaceFaults::Call call, int error) { real_.FailOnce(call, error); }
  bool FileExists(const std::string& name) override { return real_.FileExists(name); }
  forms::FileHandle OpenRead(const std::string& name) override;
  std::uint64_t FileSize(forms::FileHandle file) override;
  std::size_t Read(forms::FileHandle file, std::uint8_t* buffer, std::size_t count) override;
  void Close(forms::FileHandle file) override;
  forms::FileHandle BeginSave(const std::string& target) override;
  void Write(forms::FileHandle save, const std::uint8_t* data, std::size_t count) override;
  void Flush(forms::FileHandle save) override;
  void Commit(forms::FileHandle save) override;
  void Discard(forms::FileHandle save) noexcept override { real_.Discard(save); }

 private:
  void FailAt(FileStep step, const forms::EInOutError& error) {
    failStep_ = step;
    error_ = error;
  }
  void FailIf(FileStep step) const;
  InPlaceFaults real_;
  FileStep failStep_ = FileStep::None;
  forms::EInOutError error_{0};
};

std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// A new, empty folder of this test's own, among the system's temporary files unless told where.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix,
                                          const std::filesystem::path& base = std::filesystem::temp_directory_path());
// Removes a folder and all it holds, also what a test made read-only.
void RemoveTree(const std::filesystem::path& folder);

// A fresh application with the main form per test, over a temporary folder.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  torvekmain::TMainForm& Form() { return *torvekmain::MainForm; }
  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

  // The user's actions, each dispatched as the message loop would.
  void Click(forms::TMenuItem* item);
  void Click(forms::TButton* button);
  void Click(forms::TRadioButton* radio);
  void Pick(forms::TComboBox* list, int index);
  // Presses a spin box's up arrow steps times, or its down arrow -steps times.
  void Arrow(forms::TSpinEdit* box, int steps);
  // Edits a spin box's text as typing (or Delete) would.
  void Type(forms::TSpinEdit* box, const std::string& text);
  void OpenFile(const std::filesystem::path& path);
  void OpenCar(const CarFileBuilder& car, const std::string& name = "car.vcf");
  void Save();
  void SaveAs(std::optional<std::string> answer);

  // The last message box shown, or an empty one.
  RecordingMessages::Shown LastMessage() const;

  ScriptedDialogs dialogs;
  RecordingMessages messages;
  FaultyFiles files;
  std::unique_ptr<forms::TApplication> app;

 private:
  std::filesystem::path folder_;
};

}  // namespace testing_support
