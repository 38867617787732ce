// Saving and opening real files on Windows through the editor: what the system refuses, a file held
// open by another program, a file with two names, paths past MAX_PATH, and a write in place that
// fails part-way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "edited_car.h"
#include "file_facts.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarFileBuilder;
using testing_support::EditedCarTest;
using testing_support::EditorState;
using testing_support::FactsOf;
using testing_support::FileFacts;
using testing_support::FolderEntries;
using testing_support::HeldOpen;
using testing_support::InPlaceFaults;
using testing_support::ReadBytes;
using testing_support::ReadLong;
using testing_support::Snapshot;
using testing_support::TreeEntries;
using testing_support::WriteLong;

// The car lives in "cars", with unsaved edits.
class WindowsSaveTest : public EditedCarTest {
 protected:
  void SetUp() override {
    EditedCarTest::SetUp();
    fs::create_directory(Path("cars"));
    OpenEditedCar("cars/car.vcf");
  }
};

struct RefusedCase {
  const char* name;
  void (*arrange)(const fs::path& cars);
  std::string saveAs;  // under cars; empty for a plain Save
  std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

void Nothing(const fs::path&) {}

const RefusedCase RefusedCases[] = {
    {"ReadOnlyFile",
     [](const fs::path& cars) { SetFileAttributesW((cars / "car.vcf").wstring().c_str(), FILE_ATTRIBUTE_READONLY); },
     "", "File access denied."},
    {"FolderAsTarget", [](const fs::path& cars) { fs::create_directory(cars / "dir.vcf"); }, "dir.vcf",
     "File access denied."},
    {"NulAsTarget", Nothing, "NUL", "File access denied."},
    {"DeviceNameWithAnExtension", Nothing, "com1.vcf", "File access denied."},
    {"MissingFolder", Nothing, "missing/new.vcf", "Invalid filename."},
};

class RefusedSaveTest : public WindowsSaveTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSaveTest, LeavesTheFolderTheCarAndTheMarks) {
  const RefusedCase& c = GetParam();
  c.arrange(Path("cars"));
  const auto tree = TreeEntries(Path(""));
  if (c.saveAs.empty()) Save();
  else SaveAs(Path("cars/" + c.saveAs).string());
  ExpectStopBox(c.message);
  EXPECT_TRUE(MarksSet());
  EXPECT_EQ(ReadBytes(Path("cars/car.vcf")), car.Bytes());
  EXPECT_EQ(TreeEntries(Path("")), tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSaveTest, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the car open without sharing: neither Save nor Open gets at it, and the
// folder holds exactly what it held.
TEST_F(WindowsSaveTest, AFileHeldOpenByAnotherProgramIsLeftAsItWas) {
  const auto tree = TreeEntries(Path(""));
  {
    const HeldOpen lock(Path("cars/car.vcf"));
    ASSERT_TRUE(lock.Held());
    Save();
    EXPECT_EQ(LastMessage().text, "File access denied.");
    EXPECT_TRUE(MarksSet());
    const EditorState before = Snapshot(Form());  // the save has stored the controls in the image
    OpenFile(Path("cars/car.vcf"));
    EXPECT_EQ(LastMessage().text, "File access denied.");
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(Snapshot(Form()), before);
  }
  EXPECT_EQ(ReadBytes(Path("cars/car.vcf")), car.Bytes());
  EXPECT_EQ(TreeEntries(Path("")), tree);
}

TEST_F(WindowsSaveTest, AMissingFileDoesNotExist) {
  OpenFile(Path("cars/none.vcf"));
  EXPECT_EQ(LastMessage().caption, "Error");
  EXPECT_EQ(LastMessage().text, "The file " + Path("cars/none.vcf").string() + "\n\rDoes Not Exist.");
}

// Replacing one name would leave the other with the old car.
TEST_F(WindowsSaveTest, BothNamesOfAHardLinkedFileGetTheCar) {
  ASSERT_TRUE(
      CreateHardLinkW(Path("cars/twin.vcf").wstring().c_str(), Path("cars/car.vcf").wstring().c_str(), nullptr));
  const FileFacts before = FactsOf(Path("cars/car.vcf"));
  ASSERT_EQ(before.links, 2u);
  Save();
  EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
  EXPECT_EQ(FactsOf(Path("cars/car.vcf")), before);
  EXPECT_EQ(FolderEntries(Path("cars")), (std::vector<std::string>{"car.vcf", "twin.vcf"}));
  const auto saved = SavedBytes();
  EXPECT_EQ(ReadBytes(Path("cars/car.vcf")), saved);
  EXPECT_EQ(ReadBytes(Path("cars/twin.vcf")), saved);
  EXPECT_NE(saved, car.Bytes());
}

// A path longer than MAX_PATH, which the calls take only with the \\?\ prefix.
TEST_F(EditedCarTest, ALongPathIsOpenedAndSaved) {
  fs::path folder = Path("");
  for (int i = 0; folder.native().size() <= MAX_PATH; ++i) {
    folder /= std::string(60, static_cast<char>('a' + i));
    ASSERT_TRUE(CreateDirectoryW(testing_support::Prefixed(folder).c_str(), nullptr)) << GetLastError();
  }
  WriteLong(folder / "car.vcf", car.Bytes());
  OpenFile(folder / "car.vcf");
  Pick(Form().Wepn1, 42);
  Save();
  SaveAs((folder / "new.vcf").string());
  EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
  const auto saved = ReadLong(folder / "car.vcf");
  ASSERT_EQ(saved.size(), car.Bytes().size());
  EXPECT_EQ(std::string(saved.begin() + 205, saved.begin() + 217), "tthowitz.gdf");  // the picked weapon
  EXPECT_EQ(ReadLong(folder / "new.vcf"), saved);
}

struct PartWayCase {
  const char* name;
  std::size_t oldSize;  // of the file written over; the car on screen has 700 bytes
  InPlaceFaults::Call call;
  DWORD error;
  std::string message;
};

void PrintTo(const PartWayCase& c, std::ostream* out) { *out << c.name; }

const PartWayCase PartWayCases[] = {
    {"WriteOverTheSameLength", 700, InPlaceFaults::Call::Write, ERROR_DISK_FULL, "Disk full."},
    {"WritePastTheOldEnd", 300, InPlaceFaults::Call::Write, ERROR_HANDLE_DISK_FULL, "Disk full."},
    {"FlushOfALongerFile", 300, InPlaceFaults::Call::Sync, ERROR_NOT_READY, "I/O error 21."},
    {"TruncateOfAShorterFile", 2000, InPlaceFaults::Call::Truncate, ERROR_LOCK_VIOLATION, "I/O error 33."},
    // The truncation has cut the old end off by then.
    {"FlushAfterTheTruncate", 2000, InPlaceFaults::Call::Sync, ERROR_DISK_FULL, "Disk full."},
};

class InPlaceFailureTest : public WindowsSaveTest, public ::testing::WithParamInterface<PartWayCase> {};

// A hard link makes the save write in place; its failure puts back every old byte and the old length.
TEST_P(InPlaceFailureTest, PutsTheOldFileBack) {
  const PartWayCase& c = GetParam();
  const auto old = CarFileBuilder::Valid(c.oldSize).Name("Old one");
  old.WriteTo(Path("cars/old.vcf"));
  ASSERT_TRUE(
      CreateHardLinkW(Path("cars/twin.vcf").wstring().c_str(), Path("cars/old.vcf").wstring().c_str(), nullptr));
  const FileFacts before = FactsOf(Path("cars/old.vcf"));
  const auto tree = TreeEntries(Path(""));
  files.FailInPlace(c.call, static_cast<int>(c.error));
  SaveAs(Path("cars/old.vcf").string());
  ExpectStopBox(c.message);
  EXPECT_TRUE(MarksSet());
  EXPECT_EQ(ReadBytes(Path("cars/old.vcf")), old.Bytes());
  EXPECT_EQ(FactsOf(Path("cars/old.vcf")), before);
  EXPECT_EQ(TreeEntries(Path("")), tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceFailureTest, ::testing::ValuesIn(PartWayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
