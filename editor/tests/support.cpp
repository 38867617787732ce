// Test support implementation.
#include "support.h"

#include <unistd.h>

#include <algorithm>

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
    case FileStep::Read: return "Read";
    case FileStep::Close: return "Close";
    case FileStep::CreateScratch: return "CreateScratch";
    case FileStep::Write: return "Write";
    case FileStep::Flush: return "Flush";
    case FileStep::Replace: return "Replace";
    default: return "None";
  }
}

void FaultyFiles::FailIf(FileStep step) const {
  if (step == failStep_) throw EInOutError(ioCode_);
}

FileHandle FaultyFiles::OpenRead(const std::string& name) {
  FailIf(FileStep::OpenRead);
  return real_.OpenRead(name);
}

std::size_t FaultyFiles::Read(FileHandle file, std::uint8_t* buffer, std::size_t count) {
  FailIf(FileStep::Read);
  return real_.Read(file, buffer, count);
}

void FaultyFiles::Close(FileHandle file) {
  real_.Close(file);
  FailIf(FileStep::Close);
}

FileHandle FaultyFiles::CreateScratch(const std::string& target) {
  FailIf(FileStep::CreateScratch);
  return real_.CreateScratch(target);
}

void FaultyFiles::Write(FileHandle file, const std::uint8_t* data, std::size_t count) {
  FailIf(FileStep::Write);
  real_.Write(file, data, count);
}

void FaultyFiles::Flush(FileHandle file) {
  FailIf(FileStep::Flush);
  real_.Flush(file);
}

void FaultyFiles::Replace(FileHandle file, const std::string& target) {
  FailIf(FileStep::Replace);
  real_.Replace(file, target);
}

CarFileBuilder::CarFileBuilder(std::size_t size) : bytes_(size) {
  for (std::size_t i = 0; i < size; ++i) bytes_[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 7));
}

CarFileBuilder& CarFileBuilder::Byte(std::size_t offset, std::uint8_t value) {
  if (offset < bytes_.size()) bytes_[offset] = value;
  return *this;
}

CarFileBuilder& CarFileBuilder::Text(std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) Byte(offset + i, static_cast<std::uint8_t>(text[i]));
  return *this;
}

CarFileBuilder& CarFileBuilder::Codes(std::uint8_t engine, std::uint8_t shocks, std::uint8_t brakes) {
  return Byte(70, engine).Byte(74, shocks).Byte(78, brakes);
}

CarFileBuilder& CarFileBuilder::Specials(std::uint8_t s1, std::uint8_t s2, std::uint8_t s3) {
  return Byte(165, s1).Byte(177, s2).Byte(189, s3);
}

CarFileBuilder& CarFileBuilder::Wheels(const std::string& front, const std::string& rear) {
  return Text(83, front).Text(109, rear);
}

CarFileBuilder& CarFileBuilder::Word(std::size_t offset, unsigned value) {
  return Byte(offset, static_cast<std::uint8_t>(value & 0xFF)).Byte(offset + 1, static_cast<std::uint8_t>(value >> 8));
}

CarFileBuilder& CarFileBuilder::Weapon(int slot, char marker, const std::string& file) {
  const auto record = static_cast<std::size_t>(168 + 25 * slot);
  Byte(record, static_cast<std::uint8_t>(marker));
  std::string field = file;
  field.resize(13, '\0');
  return Text(record + 12, field);
}

CarFileBuilder& CarFileBuilder::PaintFile(const std::string& file) {
  std::string field = file;
  field.resize(13, '\0');
  return Text(57, field);
}

CarFileBuilder CarFileBuilder::Valid(std::size_t size) {
  CarFileBuilder car(size);
  car.Name(std::string("Test Car") + std::string(7, '\0')).Codes(0, 0, 0).Specials(0, 0, 0);
  car.Wheels("auto_0a", "auto_0a").PaintFile("vikea1.vtf");
  for (int slot = 1; slot <= 5; ++slot) car.Weapon(slot, 'W', "gmheavy.gdf");
  for (std::size_t offset = 121; offset <= 149; offset += 4) car.Word(offset, 0);
  return car;
}

void CarFileBuilder::WriteTo(const std::filesystem::path& path) const { WriteBytes(path, bytes_); }

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void EditorTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "torvek-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  torvekmain::ResetModuleState();
  app = std::make_unique<forms::TApplication>(forms::Services{&dialogs, &messages, &files});
  app->SetTitle("Torvek");
  app->CreateForm(torvekmain::MainForm);
}

void EditorTest::TearDown() {
  app.reset();
  torvekmain::ResetModuleState();
  std::error_code ignored;
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(folder_, ignored);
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
