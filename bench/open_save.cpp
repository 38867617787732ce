// Open and Save of a 512-byte car file through the editor's form and real file service, against bare system calls.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editorstate.h"
#include "forms/application.h"
#include "torvekmain.h"
#include "view/posix_files.h"

namespace {

class AnsweringDialogs : public forms::DialogService {
 public:
  std::optional<std::string> answer;
  std::optional<std::string> Execute(forms::TDialogKind, const forms::TOpenDialog&) override { return answer; }
};

class CountingMessages : public forms::MessageBoxService {
 public:
  int shown = 0;
  std::string last;
  void Show(const std::string&, const std::string& text, forms::TMsgIcon) override {
    ++shown;
    last = text;
  }
};

void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) bytes[offset + i] = static_cast<std::uint8_t>(text[i]);
}

// A car every decode step accepts, so the whole success path of Open runs.
std::vector<std::uint8_t> ValidCar() {
  std::vector<std::uint8_t> bytes(512);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 7));
  Put(bytes, 28, std::string("Bench Car") + std::string(6, '\0'));
  for (std::size_t offset : {70, 74, 78, 165, 177, 189}) bytes[offset] = 0;
  Put(bytes, 83, "auto_0a");
  Put(bytes, 109, "auto_0a");
  Put(bytes, 57, std::string("vikea1.vtf") + std::string(3, '\0'));
  for (int slot = 1; slot <= 5; ++slot) {
    const auto record = static_cast<std::size_t>(168 + 25 * slot);
    bytes[record] = 'W';
    Put(bytes, record + 12, std::string("gmheavy.gdf") + std::string(2, '\0'));
  }
  for (std::size_t offset = 121; offset <= 149; offset += 4) bytes[offset] = bytes[offset + 1] = 0;
  return bytes;
}

// One folder per process on the temporary file system the caller chose (TMPDIR), removed at exit.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvek-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& Folder() {
  static const TempFolder folder;
  return folder.path;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || close(fd) != 0)
    std::abort();
}

// The program's own set-up: real file service, scripted dialogs, the main form.
struct Editor {
  AnsweringDialogs dialogs;
  CountingMessages messages;
  view::PosixFileService files;
  forms::TApplication app{forms::Services{&dialogs, &messages, &files}};

  Editor() {
    torvekmain::ResetModuleState();
    app.SetTitle("Torvek");
    app.CreateForm(torvekmain::MainForm);
  }
  ~Editor() { torvekmain::ResetModuleState(); }

  void Open(const std::string& name) {
    dialogs.answer = name;
    app.Dispatch([] { torvekmain::MainForm->OpenMenu->Click(); });
  }
  void Save() {
    app.Dispatch([] { torvekmain::MainForm->SaveMenu->Click(); });
  }
};

bool Failed(benchmark::State& state, const Editor& editor) {
  if (editor.messages.shown == 0) return false;
  state.SkipWithError(("the editor showed a message: " + editor.messages.last).c_str());
  return true;
}

void Open(benchmark::State& state) {
  const auto path = Folder() / "open.vcf";
  WriteFile(path, ValidCar());
  Editor editor;
  for (auto _ : state) editor.Open(path.string());
  Failed(state, editor);
}

void OpenFloor(benchmark::State& state) {
  const auto path = Folder() / "open-floor.vcf";
  WriteFile(path, ValidCar());
  std::array<std::uint8_t, 4096> buffer{};
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    close(fd);
    benchmark::DoNotOptimize(got);
    benchmark::DoNotOptimize(buffer.data());
  }
}

void Save(benchmark::State& state) {
  const auto path = Folder() / "save.vcf";
  WriteFile(path, ValidCar());
  Editor editor;
  editor.Open(path.string());
  for (auto _ : state) editor.Save();
  Failed(state, editor);
}

void SaveFloor(benchmark::State& state) {
  const auto path = Folder() / "save-floor.vcf";
  const auto scratch = Folder() / ".save-floor.vcf.tmp";
  const auto bytes = ValidCar();
  for (auto _ : state) {
    const int fd = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    fsync(fd);
    close(fd);
    rename(scratch.c_str(), path.c_str());
    benchmark::DoNotOptimize(put);
  }
}

}  // namespace

// Real time, since most of a save is spent waiting for the disk.
BENCHMARK(Open)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFloor)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
