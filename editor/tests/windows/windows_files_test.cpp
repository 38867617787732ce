// The Windows file service: error codes, names that lead to no file, long and UTF-8 names, scratch
// files, and what a failed replace leaves.
#include <gtest/gtest.h>

#include <vector>

#include "file_bytes.h"
#include "file_facts.h"
#include "support.h"
#include "windows/windows_files.h"

namespace {

namespace fs = std::filesystem;
using forms::EInOutError;
using testing_support::FactsOf;
using testing_support::FolderEntries;
using testing_support::HeldOpen;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using winshell::WindowsFileService;

using Bytes = std::vector<std::uint8_t>;

// The I/O error code a step raises, or 0 when it succeeds.
template <class Step>
int CodeOf(Step step) {
  try {
    step();
  } catch (const EInOutError& e) {
    return e.ErrorCode();
  }
  return 0;
}

template <class Files>
void Save(Files& files, const std::string& target, const Bytes& bytes) {
  const auto save = files.BeginSave(target);
  try {
    files.Write(save, bytes.data(), bytes.size());
    files.Flush(save);
    files.Commit(save);
  } catch (...) {
    files.Discard(save);
    throw;
  }
}

class WindowsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing_support::MakeTemporaryFolder("torvek-windows"); }
  void TearDown() override { testing_support::RemoveTree(folder); }

  // A path made from a std::string would read it in the system's code page, not as UTF-8.
  std::string Path(const std::string& name) const { return folder.string() + "\\" + name; }

  fs::path folder;
  WindowsFileService files;
};

// Each value keeps its own number, also where that number is a named code's.
TEST(WindowsErrors, EachValueGivesItsCodeAndMessage) {
  struct Case {
    DWORD error;
    int code;
    std::string message;
  };
  const Case cases[] = {{ERROR_FILE_NOT_FOUND, 2, "File not found"},
                        {ERROR_PATH_NOT_FOUND, 3, "Invalid filename"},
                        {ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"},
                        {ERROR_ACCESS_DENIED, 5, "File access denied"},
                        {ERROR_SHARING_VIOLATION, 5, "File access denied"},
                        {ERROR_DISK_FULL, 101, "Disk full"},
                        {ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
                        {ERROR_INVALID_HANDLE, 6, "I/O error 6"},
                        {ERROR_LOCK_VIOLATION, 33, "I/O error 33"},
                        {ERROR_TOO_MANY_SEMAPHORES, 100, "I/O error 100"},
                        {ERROR_EXCL_SEM_ALREADY_OWNED, 101, "I/O error 101"},
                        {ERROR_SEM_IS_SET, 102, "I/O error 102"},
                        {ERROR_INVALID_NAME, 123, "I/O error 123"},
                        {ERROR_FILENAME_EXCED_RANGE, 206, "I/O error 206"},
                        {ERROR_DIRECTORY, 267, "I/O error 267"},
                        {ERROR_UNABLE_TO_MOVE_REPLACEMENT, 1176, "I/O error 1176"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const EInOutError error = WindowsFileService::ErrorOf(c.error);
    EXPECT_EQ(error.ErrorCode(), c.code);
    EXPECT_EQ(error.Message(), c.message);
  }
}

// Wine takes any path, but Windows takes one past MAX_PATH only with the prefix, and the prefix only
// on an absolute path with backslashes.
TEST(WindowsPaths, NamesBecomeAbsolutePrefixedPaths) {
  struct Case {
    std::string name;
    std::wstring path;
  };
  const Case cases[] = {{"C:\\cars\\car.vcf", L"\\\\?\\C:\\cars\\car.vcf"},
                        {"C:/cars/old/../car.vcf", L"\\\\?\\C:\\cars\\car.vcf"},
                        {"\\\\server\\share\\car.vcf", L"\\\\?\\UNC\\server\\share\\car.vcf"},
                        {"\\\\?\\C:\\cars\\car.vcf", L"\\\\?\\C:\\cars\\car.vcf"},
                        {"C:\\cars\\W\xc3\xbcste.vcf", L"\\\\?\\C:\\cars\\W\u00fcste.vcf"}};
  for (const auto& c : cases) EXPECT_EQ(winshell::SystemPath(c.name), c.path) << c.name;
  const fs::path current = fs::current_path();
  EXPECT_EQ(winshell::SystemPath("car.vcf"), L"\\\\?\\" + (current / "car.vcf").wstring());
}

// ReplaceFileW under wine fails on a relative name; the service hands it absolute ones.
TEST_F(WindowsFilesTest, RelativeNamesAreSavedInTheCurrentFolder) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const fs::path current = fs::current_path();
  fs::current_path(folder);
  EXPECT_EQ(CodeOf([&] { Save(files, "car.vcf", {4}); }), 0);
  EXPECT_EQ(CodeOf([&] { Save(files, "new.vcf", {5}); }), 0);
  fs::current_path(current);
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (Bytes{4}));
  EXPECT_EQ(ReadBytes(Path("new.vcf")), (Bytes{5}));
}

TEST_F(WindowsFilesTest, OnlyFilesExistAndOpen) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  fs::create_directory(Path("dir.vcf"));
  EXPECT_TRUE(files.FileExists(Path("car.vcf")));
  for (const std::string name : {"dir.vcf", "none.vcf", "none/car.vcf", "car.vcf:stream"}) {
    EXPECT_FALSE(files.FileExists(Path(name))) << name;
  }
  EXPECT_FALSE(files.FileExists(""));
  EXPECT_EQ(CodeOf([&] { files.OpenRead(Path("none.vcf")); }), 2);
  EXPECT_EQ(CodeOf([&] { files.OpenRead(Path("none/car.vcf")); }), 3);
  EXPECT_EQ(CodeOf([&] { files.OpenRead(Path("dir.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.OpenRead(""); }), 3);
  EXPECT_EQ(CodeOf([&] { files.OpenRead("car\xff.vcf"); }), 3);  // no UTF-8
}

// Windows takes these for devices in every folder; with the \\?\ prefix they would become files.
TEST_F(WindowsFilesTest, DeviceNamesAreNeitherFilesNorTargets) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const char* const names[] = {"NUL",  "nul.vcf", "CON",     "Con.txt", "COM1", "com9.vcf", "LPT1", "lpt3.vcf",
                               "AUX",  "PRN",     "NUL .vcf", "NUL.",   "CONIN$", "COM\xc2\xb9", "car.vcf:stream"};
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files.FileExists(Path(name)));
    EXPECT_EQ(CodeOf([&] { files.OpenRead(Path(name)); }), 5);
    EXPECT_EQ(CodeOf([&] { Save(files, Path(name), {9}); }), 5);
  }
  EXPECT_EQ(CodeOf([&] { Save(files, "\\\\.\\NUL", {9}); }), 5);
  // Names that only begin like a device are files like any other.
  for (const std::string name : {"NULL.vcf", "COM10.vcf", "LPT.vcf", "console.vcf"}) {
    EXPECT_EQ(CodeOf([&] { Save(files, Path(name), {7}); }), 0) << name;
  }
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"COM10.vcf", "LPT.vcf", "NULL.vcf", "car.vcf",
                                                              "console.vcf"}));
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (Bytes{1, 2, 3}));
}

TEST_F(WindowsFilesTest, ReadGivesWhatTheFileHoldsAlsoWhenReadOnly) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  SetFileAttributesW(fs::path(Path("car.vcf")).wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  const auto file = files.OpenRead(Path("car.vcf"));
  EXPECT_EQ(files.FileSize(file), 3u);
  std::uint8_t buffer[8] = {};
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer), 3u);
  EXPECT_EQ(buffer[2], 3);
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer), 0u);
  files.Close(file);
  EXPECT_EQ(CodeOf([&] { files.Close(file); }), 6);
}

TEST_F(WindowsFilesTest, ASaveCreatesANewFileAndReplacesAnOldOne) {
  Save(files, Path("new.vcf"), {9, 8, 7});
  EXPECT_EQ(ReadBytes(Path("new.vcf")), (Bytes{9, 8, 7}));
  Save(files, Path("new.vcf"), {6});
  EXPECT_EQ(ReadBytes(Path("new.vcf")), (Bytes{6}));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"new.vcf"});
}

TEST_F(WindowsFilesTest, DiscardRemovesTheScratchFileAndLeavesTheTarget) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const auto save = files.BeginSave(Path("car.vcf"));
  files.Write(save, Bytes(100, 0).data(), 100);
  EXPECT_EQ(FolderEntries(folder).size(), 2u);
  files.Discard(save);
  files.Discard(save);  // a second discard is harmless
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"car.vcf"});
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (Bytes{1, 2, 3}));
}

TEST_F(WindowsFilesTest, TargetsThatMayNotBeWrittenAreRefused) {
  WriteBytes(Path("locked.vcf"), {1});
  SetFileAttributesW(fs::path(Path("locked.vcf")).wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  fs::create_directory(Path("dir.vcf"));
  EXPECT_EQ(CodeOf([&] { files.BeginSave(Path("locked.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.BeginSave(Path("dir.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.BeginSave(Path("missing/car.vcf")); }), 3);
  EXPECT_EQ(CodeOf([&] { files.BeginSave(""); }), 3);
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"dir.vcf", "locked.vcf"}));
  EXPECT_EQ(ReadBytes(Path("locked.vcf")), (Bytes{1}));
}

// UTF-8 inside, UTF-16 at the calls: the name on the disk is the one the user chose.
TEST_F(WindowsFilesTest, NamesBeyondAsciiArriveWhole) {
  const fs::path wide = folder / L"W\u00fcste \u8eca.vcf";
  const std::string utf8 = wide.string();  // this library gives UTF-8 here
  Save(files, utf8, {4, 5});
  EXPECT_TRUE(fs::exists(wide));
  EXPECT_TRUE(files.FileExists(utf8));
  const auto file = files.OpenRead(utf8);
  std::uint8_t buffer[4] = {};
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer), 2u);
  files.Close(file);
  EXPECT_EQ(buffer[1], 5);
}

// The hidden mark is the target's; the scratch file that replaces it takes it over.
TEST_F(WindowsFilesTest, AReplacedFileKeepsItsAttributes) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const auto wide = fs::path(Path("car.vcf")).wstring();
  SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  const auto before = FactsOf(Path("car.vcf"));
  Save(files, Path("car.vcf"), {4});
  const auto after = FactsOf(Path("car.vcf"));
  EXPECT_NE(after.index, before.index) << "written in place, not replaced";
  EXPECT_EQ(after.attributes & FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (Bytes{4}));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"car.vcf"});
}

// Held open without sharing after the save began: the replace fails, and nothing of it stays.
TEST_F(WindowsFilesTest, ATargetLockedBeforeTheReplaceStaysAsItWas) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const auto save = files.BeginSave(Path("car.vcf"));
  files.Write(save, Bytes(600, 7).data(), 600);
  files.Flush(save);
  {
    const HeldOpen lock(Path("car.vcf"));
    ASSERT_TRUE(lock.Held());
    EXPECT_EQ(CodeOf([&] { files.Commit(save); }), 5);
    files.Discard(save);
  }
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (Bytes{1, 2, 3}));
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"car.vcf"});
}

// What ReplaceFileW is known to do when it fails: move the target to the backup name and stop, or
// leave a temporary file of its own.
class FailingReplace : public WindowsFileService {
 public:
  enum class Leaves { TargetAtBackup, TemporaryFile };
  explicit FailingReplace(Leaves leaves, DWORD error) : leaves_(leaves), error_(error) {}

 protected:
  bool Replace(const std::wstring& target, const std::wstring& scratch, const std::wstring& backup) override {
    if (leaves_ == Leaves::TargetAtBackup) EXPECT_TRUE(MoveFileExW(target.c_str(), backup.c_str(), 0));
    else WriteBytes(fs::path(target).parent_path() / "rf7e3a.tmp", {0});
    EXPECT_TRUE(fs::exists(fs::path(scratch)));
    SetLastError(error_);
    return false;
  }

 private:
  Leaves leaves_;
  DWORD error_;
};

TEST_F(WindowsFilesTest, AFailedReplacePutsTheTargetBackAndLeavesNothing) {
  struct Case {
    FailingReplace::Leaves leaves;
    DWORD error;
    int code;
  };
  const Case cases[] = {{FailingReplace::Leaves::TargetAtBackup, ERROR_UNABLE_TO_MOVE_REPLACEMENT, 1176},
                        {FailingReplace::Leaves::TargetAtBackup, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, 1177},
                        {FailingReplace::Leaves::TemporaryFile, ERROR_SHARING_VIOLATION, 5}};
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  WriteBytes(Path("notes.tmp"), {8});  // another program's, which stays
  const auto before = FactsOf(Path("car.vcf"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    FailingReplace failing(c.leaves, c.error);
    EXPECT_EQ(CodeOf([&] { Save(failing, Path("car.vcf"), {4, 5, 6, 7}); }), c.code);
    EXPECT_EQ(ReadBytes(Path("car.vcf")), (Bytes{1, 2, 3}));
    EXPECT_EQ(FactsOf(Path("car.vcf")).index, before.index);
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"car.vcf", "notes.tmp"}));
  }
}

}  // namespace
