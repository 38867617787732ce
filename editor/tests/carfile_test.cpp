// Reading a car file into the image and writing it back: title, weapon slots, lengths, failures.
#include "support.h"

namespace {

using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::FileStep;
using testing_support::FolderEntries;
using testing_support::ReadBytes;

using CarFileTest = EditorTest;

TEST_F(CarFileTest, OpenShowsTheNameAndEnablesSaving) {
  OpenCar(CarFileBuilder::Valid().Name(std::string("Wasp 9") + '\0' + '\x7f' + "!x" + std::string(6, '\0')));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Form().Caption(), "Torvek .50b - [Wasp x]");
  EXPECT_TRUE(Form().SaveMenu->Enabled());
  EXPECT_TRUE(Form().SaveAsMenu->Enabled());
  EXPECT_EQ(torvekmain::CarBytesRead, 512);
}

TEST_F(CarFileTest, WeaponListsFollowTheSlotMarkers) {
  Pick(Form().Wepn1, 4);
  OpenCar(CarFileBuilder::Valid().Weapon(2, 'w', "").Weapon(4, '\0', ""));
  const std::vector<TComboBox*> lists = {Form().Wepn1, Form().Wepn2, Form().Wepn3, Form().Wepn4, Form().Wepn5};
  const bool present[] = {true, false, true, false, true};
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(lists[i]->Name());
    EXPECT_EQ(lists[i]->Enabled(), present[i]);
    EXPECT_EQ(lists[i]->Color(), present[i] ? TColor::clWindow : TColor::clBtnFace);
    EXPECT_EQ(lists[i]->ItemIndex(), 0);
    EXPECT_FALSE(torvekmain::WeaponChanged[i + 1]);
  }
}

TEST_F(CarFileTest, AnEmptyFileDisablesEverySlotAndIsNeverWritten) {
  OpenCar(CarFileBuilder(0));
  EXPECT_EQ(Form().Caption(), "Torvek .50b - []");
  EXPECT_EQ(torvekmain::CarBytesRead, 0);
  EXPECT_TRUE(Form().SaveMenu->Enabled());
  EXPECT_FALSE(Form().Wepn1->Enabled());
  Save();
  SaveAs(std::nullopt);  // not shown: nothing was read, so nothing is asked
  EXPECT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(ReadBytes(Path("car.vcf")).empty());
}

TEST_F(CarFileTest, AShortFileKeepsItsLength) {
  const auto car = CarFileBuilder::Valid(200);
  OpenCar(car);
  EXPECT_EQ(torvekmain::CarBytesRead, 200);
  EXPECT_TRUE(Form().Wepn1->Enabled());  // its marker, 193, lies within the file
  EXPECT_FALSE(Form().Wepn2->Enabled());  // 218 lies beyond it
  Pick(Form().Spec3, 4);
  Pick(Form().Wepn1, 1);
  Save();
  auto expected = car;
  expected.Byte(189, 4);  // the weapon name field, 205 on, lies past the end and stays unwritten
  EXPECT_EQ(ReadBytes(Path("car.vcf")), expected.Bytes());
}

// Open then Save with no edit: the managed fields of a valid car encode back to the same bytes.
class UnchangedSaveTest : public EditorTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(UnchangedSaveTest, ChangesNoByte) {
  const auto car = CarFileBuilder::Valid(GetParam()).Word(121, 100).Word(149, 65530).Specials(7, 9, 2).Codes(3, 1, 2)
                       .Wheels("ytcb_1b", "dilo_1a");
  OpenCar(car);
  Save();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
  EXPECT_EQ(FolderEntries(Path("")), std::vector<std::string>{"car.vcf"});
}

INSTANTIATE_TEST_SUITE_P(FileSizes, UnchangedSaveTest, ::testing::Values(0, 200, 512, 2000));

TEST_F(CarFileTest, BytesPastTheImageSurviveAnEditedSave) {
  auto car = CarFileBuilder::Valid(2000);
  OpenCar(car);
  EXPECT_EQ(torvekmain::CarBytesRead, 512);
  Pick(Form().Engine, 2);
  Save();
  const auto written = ReadBytes(Path("car.vcf"));
  car.Byte(70, 2);
  EXPECT_EQ(written, car.Bytes());
}

TEST_F(CarFileTest, ALaterShorterFileDropsTheEarlierTail) {
  OpenCar(CarFileBuilder::Valid(2000), "long.vcf");
  const auto shortCar = CarFileBuilder::Valid(512);
  OpenCar(shortCar, "short.vcf");
  Save();
  EXPECT_EQ(ReadBytes(Path("short.vcf")), shortCar.Bytes());
}

// A file step made to fail, its I/O error code, and the text the error box shows.
struct StepFailure {
  FileStep step;
  int code;
  std::string message;
};

TEST_F(CarFileTest, AFailedOpenReadOrCloseChangesNothing) {
  const StepFailure failures[] = {{FileStep::OpenRead, 5, "File access denied."},
                                  {FileStep::Read, 100, "Read beyond end of file."},
                                  {FileStep::Close, 42, "I/O error 42."}};
  const auto first = CarFileBuilder::Valid().Name("First" + std::string(10, '\0')).Codes(2, 0, 0).Weapon(3, 'x', "");
  OpenCar(first, "first.vcf");
  Pick(Form().Paint, 5);
  Pick(Form().Wepn2, 3);
  CarFileBuilder::Valid().WriteTo(Path("second.vcf"));
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.message);
    files.FailAt(failure.step, failure.code);
    OpenFile(Path("second.vcf"));
    files.FailAt(FileStep::None, 0);
    EXPECT_EQ(LastMessage().caption, "Torvek");
    EXPECT_EQ(LastMessage().text, failure.message);
    EXPECT_EQ(LastMessage().icon, TMsgIcon::Stop);
    EXPECT_EQ(Form().Caption(), "Torvek .50b - [First]");
    EXPECT_EQ(Form().OpenDialog1->FileName(), Path("first.vcf").string());
    EXPECT_EQ(torvekmain::CarBytesRead, 512);
    EXPECT_EQ(std::vector<std::uint8_t>(torvekmain::CarBuffer.begin(), torvekmain::CarBuffer.end()), first.Bytes());
    EXPECT_TRUE(torvekmain::PaintChanged);
    EXPECT_TRUE(torvekmain::WeaponChanged[2]);
    EXPECT_FALSE(Form().Wepn3->Enabled());
    EXPECT_EQ(Form().Engine->ItemIndex(), 2);
  }
  Save();  // still the first car, into the first file
  auto expected = first;
  expected.Text(57, std::string("ambamz3.vtf") + '\0' + '\0').Text(230, std::string("tmlight.gdf") + '\0' + '\0');
  EXPECT_EQ(ReadBytes(Path("first.vcf")), expected.Bytes());
}

TEST_F(CarFileTest, AFolderDoesNotCountAsAFile) {
  std::filesystem::create_directory(Path("folder.vcf"));
  OpenFile(Path("folder.vcf"));
  EXPECT_EQ(LastMessage().caption, "Error");
  EXPECT_FALSE(Form().SaveMenu->Enabled());
}

TEST_F(CarFileTest, AFailedSaveLeavesTheTargetAsItWasAndNoScratchFile) {
  const StepFailure failures[] = {{FileStep::BeginSave, 5, "File access denied."},
                                   {FileStep::Write, 101, "Disk full."},
                                   {FileStep::Flush, 101, "Disk full."},
                                   {FileStep::Commit, 5, "File access denied."}};
  const auto car = CarFileBuilder::Valid(700);
  OpenCar(car);
  Pick(Form().Wepn1, 42);
  Arrow(Form().armorB, 12);
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.message);
    files.FailAt(failure.step, failure.code);
    Save();
    EXPECT_EQ(LastMessage().caption, "Torvek");
    EXPECT_EQ(LastMessage().text, failure.message);
    EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
    EXPECT_EQ(FolderEntries(Path("")), std::vector<std::string>{"car.vcf"});
    EXPECT_TRUE(torvekmain::WeaponChanged[1]);
  }
  files.FailAt(FileStep::None, 0);
  Save();
  EXPECT_FALSE(torvekmain::WeaponChanged[1]);
  const auto written = ReadBytes(Path("car.vcf"));
  ASSERT_EQ(written.size(), 700u);
  EXPECT_EQ(std::string(written.begin() + 205, written.begin() + 217), "tthowitz.gdf");
  EXPECT_EQ(written[133], 0xB8);  // 3000 = 0x0BB8
  EXPECT_EQ(written[134], 0x0B);
}

TEST_F(CarFileTest, AReadOnlyTargetIsRefusedAndUntouched) {
  const auto car = CarFileBuilder::Valid();
  OpenCar(car);
  // No write bit, or the read-only mark: refused even for root.
  using std::filesystem::perms;
  std::filesystem::permissions(Path("car.vcf"), perms::owner_read | perms::group_read | perms::others_read);
  Pick(Form().Engine, 1);
  Save();
  EXPECT_EQ(LastMessage().text, "File access denied.");
  EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
  EXPECT_EQ(FolderEntries(Path("")), std::vector<std::string>{"car.vcf"});
}

}  // namespace
