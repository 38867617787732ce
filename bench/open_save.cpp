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
#include "tests/car_file_builder.h"
#include "tests/file_bytes.h"
#include "linux/posix_files.h"

namespace {

using testing_support::CarFileBuilder;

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

// A benchmark over a file that could not be written would measure the failure.
void WriteValidCar(const std::filesystem::path& path) {
  const auto car = CarFileBuilder::Valid();
  car.WriteTo(path);
  if (testing_support::ReadBytes(path) != car.Bytes()) std::abort();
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
  WriteValidCar(path);
  Editor editor;
  for (auto _ : state) editor.Open(path.string());
  Failed(state, editor);
}

void OpenFloor(benchmark::State& state) {
  const auto path = Folder() / "open-floor.vcf";
  WriteValidCar(path);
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
  WriteValidCar(path);
  Editor editor;
  editor.Open(path.string());
  for (auto _ : state) editor.Save();
  Failed(state, editor);
}

void SaveFloor(benchmark::State& state) {
  const auto path = Folder() / "save-floor.vcf";
  const auto scratch = Folder() / ".save-floor.vcf.tmp";
  const auto bytes = CarFileBuilder::Valid().Bytes();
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
