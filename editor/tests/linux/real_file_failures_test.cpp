// Failed loads and saves of real files on POSIX leave the disk and the editor as they were: targets
// another user's protection refuses, folders that vanished, names too long, no free descriptor.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <ostream>

#include "real_files.h"

namespace {

namespace fs = std::filesystem;
using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorState;
using testing_support::FolderEntries;
using testing_support::GiveToNobody;
using testing_support::Outcome;
using testing_support::ReadBytes;
using testing_support::RealFileTest;
using testing_support::SanitizerSkip;
using testing_support::Sanitized;
using testing_support::Snapshot;
using testing_support::Where;

struct SaveCase {
  const char* name;
  Where where;
  bool rootOnly;  // needs a file owned by someone else
  void (*arrange)(const fs::path& root);
  std::string saveAs;  // under the root; empty for a plain Save
  std::string message;
  std::string carFolder;  // where the opened car lies afterwards
  std::vector<std::string> entries;  // all that folder may hold afterwards
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const SaveCase SaveCases[] = {
    {"ReadOnlyTarget", Where::AsNobody, false,
     [](const fs::path& root) {
       GiveToNobody(root / "cars/car.vcf");
       chmod((root / "cars/car.vcf").c_str(), 0444);
     },
     "", "File access denied.", "cars", {"car.vcf"}},
    // The folder would let the rename through; the file's owner has not allowed the write.
    {"AnotherUsersTarget", Where::AsNobody, true, [](const fs::path&) {}, "", "File access denied.", "cars",
     {"car.vcf"}},
    // A folder that refuses a new file: nothing may be created there.
    {"ReadOnlyFolderNewName", Where::AsNobody, false,
     [](const fs::path& root) { chmod((root / "cars").c_str(), 0555); },
     "cars/new.vcf", "File access denied.", "cars", {"car.vcf"}},
    {"VanishedFolder", Where::InProcess, false,
     [](const fs::path& root) { fs::rename(root / "cars", root / "gone"); }, "", "File not found.", "gone",
     {"car.vcf"}},
    {"FolderAsTarget", Where::InProcess, false, [](const fs::path& root) { fs::create_directory(root / "cars/dir.vcf"); },
     "cars/dir.vcf", "File access denied.", "cars", {"car.vcf", "dir.vcf"}},
    {"FileAsFolder", Where::InProcess, false, [](const fs::path&) {}, "cars/car.vcf/new.vcf", "Invalid filename.",
     "cars", {"car.vcf"}},
    {"NameTooLong", Where::InProcess, false, [](const fs::path&) {}, "cars/" + std::string(NAME_MAX + 1, 'n'),
     "Invalid filename.", "cars", {"car.vcf"}},
    {"NoFreeDescriptor", Where::NoFreeDescriptor, false, [](const fs::path&) {}, "", "Too many open files.", "cars",
     {"car.vcf"}},
};

using RealSaveTest = RealFileTest;
class RealSaveFailureTest : public RealFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(RealSaveFailureTest, LeavesTheCarAndTheMarks) {
  const SaveCase& c = GetParam();
  if (c.rootOnly && geteuid() != 0) GTEST_SKIP() << "needs a file owned by another user";
  if (c.where == Where::NoFreeDescriptor && Sanitized) GTEST_SKIP() << SanitizerSkip;
  c.arrange(Path(""));
  const Outcome outcome = Run(
      c.where, [&] { c.saveAs.empty() ? Save() : SaveAs(Path(c.saveAs).string()); }, [this] { return MarksSet(); });
  ASSERT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.caption, "Torvek");
  EXPECT_EQ(outcome.text, c.message);
  EXPECT_EQ(outcome.icon, static_cast<int>(TMsgIcon::Stop));
  EXPECT_TRUE(outcome.kept) << "the change marks were cleared";
  EXPECT_EQ(ReadBytes(Path(c.carFolder + "/car.vcf")), car.Bytes());
  EXPECT_EQ(FolderEntries(Path(c.carFolder)), c.entries);
  if (c.carFolder != "cars") {
    EXPECT_FALSE(fs::exists(Path("cars")));
  }
  if (c.saveAs == "cars/dir.vcf") {
    EXPECT_TRUE(fs::is_empty(Path(c.saveAs)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RealSaveFailureTest, ::testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The scratch name adds to the target's; a target whose name is as long as the system allows is still saved.
TEST_F(RealSaveTest, ATargetWithTheLongestNameIsSaved) {
  const std::string name = "cars/" + std::string(NAME_MAX - 4, 'n') + ".vcf";
  OpenEditedCar(name);
  Save();
  EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
  EXPECT_FALSE(MarksSet());
  EXPECT_EQ(FolderEntries(Path("cars")), (std::vector<std::string>{"car.vcf", fs::path(name).filename()}));
  const auto written = ReadBytes(Path(name));
  ASSERT_EQ(written.size(), car.Bytes().size());
  EXPECT_EQ(std::string(written.begin() + 205, written.begin() + 217), "tthowitz.gdf");  // the picked weapon
}

struct LoadCase {
  const char* name;
  Where where;
  mode_t mode;
  std::string message;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

const LoadCase LoadCases[] = {
    {"UnreadableFile", Where::AsNobody, 0000, "File access denied."},
    {"NoFreeDescriptor", Where::NoFreeDescriptor, 0644, "Too many open files."},
};

class RealLoadFailureTest : public RealFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(RealLoadFailureTest, KeepsTheCarOnScreen) {
  const LoadCase& c = GetParam();
  if (c.where == Where::NoFreeDescriptor && Sanitized) GTEST_SKIP() << SanitizerSkip;
  CarFileBuilder::Valid().WriteTo(Path("cars/other.vcf"));
  chmod(Path("cars/other.vcf").c_str(), c.mode);
  const EditorState before = Snapshot(Form());
  const Outcome outcome = Run(
      c.where, [&] { OpenFile(Path("cars/other.vcf")); }, [&] { return Snapshot(Form()) == before; });
  ASSERT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.caption, "Torvek");
  EXPECT_EQ(outcome.text, c.message);
  EXPECT_EQ(outcome.icon, static_cast<int>(TMsgIcon::Stop));
  EXPECT_TRUE(outcome.kept) << "the editor's state changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, RealLoadFailureTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
