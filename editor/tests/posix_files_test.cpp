// The POSIX file service: error codes, folders, scratch files and the protection of targets.
#include <sys/stat.h>

#include <cerrno>

#include "support.h"

namespace {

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
    const auto file = files.CreateScratch(target);
    files.Write(file, bytes.data(), bytes.size());
    files.Flush(file);
    files.Replace(file, target);
  }

  std::filesystem::path folder;
  PosixFileService files;
};

TEST_F(PosixFilesTest, ErrnoValuesMapToIoCodes) {
  const std::pair<int, int> cases[] = {{ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EINVAL, 3},  {EMFILE, 4},
                                       {ENFILE, 4},  {EACCES, 5},  {EPERM, 5},        {EROFS, 5},   {EISDIR, 5},
                                       {ENOSPC, 101}, {EDQUOT, 101}, {EBUSY, EBUSY},
                                       {EIO, 1000 + EIO}};
  for (const auto& [error, code] : cases) EXPECT_EQ(PosixFileService::IoCodeOf(error), code) << error;
  EXPECT_EQ(EInOutError(EBUSY).Message(), "I/O error " + std::to_string(EBUSY));
  EXPECT_EQ(EInOutError(PosixFileService::IoCodeOf(EIO)).Message(), "I/O error 1005");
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
  const auto file = files.CreateScratch(Path("car.vcf"));
  files.Write(file, std::vector<std::uint8_t>(100, 0).data(), 100);
  EXPECT_EQ(FolderEntries(folder).size(), 2u);
  files.Discard(file);
  files.Discard(file);  // a second discard is harmless
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"car.vcf"});
  EXPECT_EQ(ReadBytes(Path("car.vcf")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(PosixFilesTest, TargetsThatMayNotBeWrittenAreRefused) {
  WriteBytes(Path("locked.vcf"), {1});
  chmod(Path("locked.vcf").c_str(), 0444);
  std::filesystem::create_directory(Path("dir.vcf"));
  EXPECT_EQ(CodeOf([&] { files.CreateScratch(Path("locked.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.CreateScratch(Path("dir.vcf")); }), 5);
  EXPECT_EQ(CodeOf([&] { files.CreateScratch(Path("missing/car.vcf")); }), 2);
  EXPECT_EQ(CodeOf([&] { files.CreateScratch(""); }), 3);
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"dir.vcf", "locked.vcf"}));
}

}  // namespace
