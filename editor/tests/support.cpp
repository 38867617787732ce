// Test support implementation.
#include "support.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace testing_support {

using forms::EInOutError;
using forms::FileHandle;

std::optional<std::string> ScriptedDialogs::Execute(forms::TDialogKind kind, const forms::TOpenDialog& dialog) {
  requests.push_back({kind, dialog.FileName(), dialog.Filter(), dialog.Options()});
  if (answers_.empty()) {
    ADD_FAILURE() << "a file dialog was shown that the test did not expect";
    return std::nullopt;
  }
  auto answer = answers_.front();
  answers_.pop_front();
  return answer;
}

const char* StepName(FileStep step) {
  switch (step) {
    case FileStep::OpenRead: return "OpenRead";
    case FileStep::FileSize: return "FileSize";
    case FileStep::Read: return "Read";
    case FileStep::Close: return "Close";
    case FileStep::BeginSave: return "BeginSave";
    case FileStep::Write: return "Write";
    case FileStep::Flush: return "Flush";
    case FileStep::Commit: return "Commit";
    default: return "None";
  }
}

bool InPlaceFaults::Fails(Call call) {
  if (call != call_) return false;
  call_ = Call::None;
  halfWritten_ = false;
  return true;
}

bool InPlaceFaults::WritesHalf(std::size_t count) {
  if (call_ != Call::Write || halfWritten_ || count <= 1) return false;
  halfWritten_ = true;
  return true;
}

void FaultyFiles::FailIf(FileStep step) const {
  if (step == failStep_) throw error_;
}

FileHandle FaultyFiles::OpenRead(const std::string& name) {
  FailIf(FileStep::OpenRead);
  return real_.OpenRead(name);
}

std::uint64_t FaultyFiles::FileSize(FileHandle file) {
  FailIf(FileStep::FileSize);
  return real_.FileSize(file);
}

std::size_t FaultyFiles::Read(FileHandle file, std::uint8_t* buffer, std::size_t count) {
  FailIf(FileStep::Read);
  return real_.Read(file, buffer, count);
}

void FaultyFiles::Close(FileHandle file) {
  real_.Close(file);
  FailIf(FileStep::Close);
}

FileHandle FaultyFiles::BeginSave(const std::string& target) {
  FailIf(FileStep::BeginSave);
  return real_.BeginSave(target);
}

void FaultyFiles::Write(FileHandle save, const std::uint8_t* data, std::size_t count) {
  FailIf(FileStep::Write);
  real_.Write(save, data, count);
}

void FaultyFiles::Flush(FileHandle save) {
  FailIf(FileStep::Flush);
  real_.Flush(save);
}

void FaultyFiles::Commit(FileHandle save) {
  FailIf(FileStep::Commit);
  real_.Commit(save);
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path MakeTemporaryFolder(const std::string& prefix, const std::filesystem::path& base) {
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto folder = base / (prefix + "-" + std::to_string(random() % 1000000000));
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("no free name for a temporary folder");
}

void RemoveTree(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error, ignored;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  // Links are left alone: what they lead to is not the test's.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto type = it->symlink_status(ignored).type();
    if (type == fs::file_type::regular || type == fs::file_type::directory)
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(folder, ignored);
}

void EditorTest::SetUp() {
  folder_ = MakeTemporaryFolder("torvek-test");
  torvekmain::ResetModuleState();
  app = std::make_unique<forms::TApplication>(forms::Services{&dialogs, &messages, &files});
  app->SetTitle("Torvek");
  app->CreateForm(torvekmain::MainForm);
}

void EditorTest::TearDown() {
  app.reset();
  torvekmain::ResetModuleState();
  RemoveTree(folder_);
}

void EditorTest::Click(forms::TMenuItem* item) {
  app->Dispatch([item] { item->Click(); });
}

void EditorTest::Click(forms::TButton* button) {
  app->Dispatch([button] { button->Click(); });
}

void EditorTest::Click(forms::TRadioButton* radio) {
  app->Dispatch([radio] { radio->UserClick(); });
}

void EditorTest::Pick(forms::TComboBox* list, int index) {
  app->Dispatch([list, index] { list->UserSelect(index); });
}

void EditorTest::Arrow(forms::TSpinEdit* box, int steps) {
  for (; steps > 0; --steps) app->Dispatch([box] { box->UserStepUp(); });
  for (; steps < 0; ++steps) app->Dispatch([box] { box->UserStepDown(); });
}

void EditorTest::Type(forms::TSpinEdit* box, const std::string& text) {
  app->Dispatch([box, text] { box->UserSetText(text); });
}

void EditorTest::OpenFile(const std::filesystem::path& path) {
  dialogs.Answer(path.string());
  Click(Form().OpenMenu);
}

void EditorTest::OpenCar(const CarFileBuilder& car, const std::string& name) {
  car.WriteTo(Path(name));
  OpenFile(Path(name));
}

void EditorTest::Save() { Click(Form().SaveMenu); }

void EditorTest::SaveAs(std::optional<std::string> answer) {
  dialogs.Answer(std::move(answer));
  Click(Form().SaveAsMenu);
}

RecordingMessages::Shown EditorTest::LastMessage() const {
  return messages.shown.empty() ? RecordingMessages::Shown{} : messages.shown.back();
}

}  // namespace testing_support
