// The POSIX file service: error codes, folders, scratch files and the protection of targets.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support.h"

namespace {

namespace fs = std::filesystem;
using forms::EInOutError;
using testing_support::FolderEntries;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using view::PosixFileService;

class PosixFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvek-posix-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }

  // The I/O error code a step raises, or 0 when it succeeds.
  template <class Step>
  static int CodeOf(Step step) {
    try {
      step();
    } catch (const EInOutError& e) {
      return e.ErrorCode();
    }
    return 0;
  }

  void Save(const std::string& target, const std::vector<std::uint8_t>& bytes) {
    const auto save = files.BeginSave(target);
    files.Write(save, bytes.data(), bytes.size());
    files.Flush(save);
    files.Commit(save);
  }

  std::filesystem::path folder;
  PosixFileService files;
};

// An errno without a code of its own keeps its number, also where that number is a named code's.
TEST_F(PosixFilesTest, ErrnoValuesMapToIoErrors) {
  struct Case {
    int error, code;
    std::string message;
  };
  const Case cases[] = {{ENOENT, 2, "File not found"},         {ENOTDIR, 3, "Invalid filename"},
                        {ENAMETOOLONG, 3, "Invalid filename"}, {EINVAL, 3, "Invalid filename"},
                        {EMFILE, 4, "Too many open files"},    {ENFILE, 4, "Too many open files"},
                        {EACCES, 5, "File access denied"},     {EPERM, 5, "File access denied"},
                        {EROFS, 5, "File access denied"},      {EISDIR, 5, "File access denied"},
                        {ENOSPC, 101, "Disk full"},            {EDQUOT, 101, "Disk full"},
                        {EIO, 5, "I/O error 5"},               {ESRCH, 3, "I/O error 3"},
                        {ENETUNREACH, 101, "I/O error 101"},   {ELOOP, 40, "I/O error 40"},
                        {EBUSY, EBUSY, "I/O error " + std::to_string(EBUSY)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const EInOutError error = PosixFileService::ErrorOf(c.error);
    EXPECT_EQ(error.ErrorCode(), c.code);
    EXPECT_EQ(error.Message(), c.message);
  }
  EXPECT_EQ(EInOutError(5).Message(), "File access denied");
  EXPECT_EQ(EInOutError(EBUSY).Message(), "I/O error " + std::to_string(EBUSY));
}

TEST_F(PosixFilesTest, OnlyRegularFilesExistAndOpen) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  std::filesystem::create_directory(Path("dir.vcf"));
  EXPECT_TRUE(files.FileExists(Path("car.vcf")));
  EXPECT_FALSE(files.FileExists(Path("dir.vcf")));
  EXPECT_FALSE(files.FileExists(Path("none.vcf")));
  EXPECT_FALSE(files.FileExists(""));
  EXPECT_EQ(CodeOf([&] {
              const auto folder = files.OpenRead(Path("dir.vcf"));
              std::uint8_t byte = 0;
              try {
                files.Read(folder, &byte, 1);
              } catch (...) {
                files.Close(folder);
                throw;
              }
            }),
            5);
  EXPECT_EQ(CodeOf([&] { files.OpenRead(Path("none.vcf")); }), 2);
  // Neither waits for a writer to the pipe.
  ASSERT_EQ(mkfifo(Path("pipe.vcf").c_str(), 0666), 0);
  fs::create_symlink("pipe.vcf", Path("link.vcf"));
  alarm(20);
  for (const char* name : {"pipe.vcf", "link.vcf", "/dev/null"}) {
    EXPECT_FALSE(files.FileExists(name[0] == '/' ? name : Path(name))) << name;
    EXPECT_EQ(CodeOf([&] { files.OpenRead(name[0] == '/' ? name : Path(name)); }), 5) << name;
  }
  alarm(0);
  EXPECT_EQ(CodeOf([&] { files.OpenRead(Path("car.vcf/x")); }), 3);
  EXPECT_EQ(CodeOf([&] { files.OpenRead(""); }), 3);
}

TEST_F(PosixFilesTest, ReadGivesWhatTheFileHolds) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const auto file = files.OpenRead(Path("car.vcf"));
  std::uint8_t buffer[8] = {};
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer), 3u);
  EXPECT_EQ(buffer[2], 3);
  EXPECT_EQ(files.Read(file, buffer, sizeof buffer), 0u);
  files.Close(file);
}

TEST_F(PosixFilesTest, ASaveCreatesANewFileWithUsualPermissions) {
  Save(Path("new.vcf"), {9, 8, 7});
  EXPECT_EQ(ReadBytes(Path("new.vcf")), (std::vector<std::uint8_t>{9, 8, 7}));
  struct stat st {};
  ASSERT_EQ(stat(Path("new.vcf").c_str(), &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"new.vcf"});
}

TEST_F(PosixFilesTest, DiscardRemovesTheScratchFileAndLeavesTheTarget) {
  WriteBytes(Path("car.vcf"), {1, 2, 3});
  const auto save = files.BeginSave(Path("car.vcf"));
  files.Write(save, std::vector<std::uint8_t>(100, 0).data(), 100);
  EXPECT_EQ(FolderEntries(folder).size(), 2u);
  files.Discard(save);
  files.Discard(save);  // a second discard is harmless
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"car.vcf"});
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(PosixFilesTest, TargetsThatMayNotBeWrittenAreRefused) {
  WriteBytes(Path("locked.vcf"), {1});
  chmod(Path("locked.vcf").c_str(), 0444);
  std::filesystem::create_directory(Path("dir.vcf"));
  EXPECT_EQ(CodeOf([&] { files.BeginSave(Path("locked.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.BeginSave(Path("dir.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.BeginSave(Path("missing/car.vcf")); }), 2);
  EXPECT_EQ(CodeOf([&] { files.BeginSave(""); }), 3);
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"dir.vcf", "locked.vcf"}));
}

}  // namespace
