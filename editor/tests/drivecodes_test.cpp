// Special and drivetrain codes: what each stored byte selects, and what a save writes back.
#include "support.h"

namespace {

using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::ReadBytes;

using DriveCodesTest = EditorTest;

struct ByteCase {
  std::uint8_t stored;
  int special;     // the selection a special list ends on, starting from item 1
  int drivetrain;  // the same for a drivetrain list
  std::string error;
};

TEST_F(DriveCodesTest, EachStoredByteSelectsOrKeepsOrIsReported) {
  const ByteCase cases[] = {
      {0x00, 0, 0, ""}, {0x03, 3, 3, ""}, {0x04, 4, 1, ""}, {0x09, 9, 1, ""}, {0x10, 1, 1, ""},
      {0x99, 1, 1, ""}, {0x0A, 1, 1, "'0A' is not a valid integer value."}, {0x4F, 1, 1, "'4F' is not a valid integer value."},
      {0xFF, 1, 1, "'FF' is not a valid integer value."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "byte " << int(c.stored));
    for (TComboBox* list : {Form().Spec2, Form().Shocks}) list->SetItemIndex(1);
    messages.shown.clear();
    OpenCar(CarFileBuilder::Valid().Specials(0, c.stored, 0).Codes(0, c.stored, 0));
    EXPECT_EQ(Form().Spec2->ItemIndex(), c.special);
    EXPECT_EQ(Form().Shocks->ItemIndex(), c.drivetrain);
    EXPECT_EQ(LastMessage().text, c.error);
    EXPECT_EQ(messages.shown.size(), c.error.empty() ? 0u : 1u);  // two bad bytes, one report: the first
  }
}

TEST_F(DriveCodesTest, AnUnreadableByteKeepsTheSelectionNotAnEarlierFilesIndex) {
  OpenCar(CarFileBuilder::Valid().Specials(7, 0, 0).Codes(2, 0, 0), "first.vcf");
  Pick(Form().Spec1, 3);
  Pick(Form().Engine, 1);
  OpenCar(CarFileBuilder::Valid().Specials(0x0B, 5, 6).Codes(0x0C, 3, 2).Wheels("ytcb_1c", "btck_1b"), "second.vcf");
  EXPECT_EQ(LastMessage().text, "'0B' is not a valid integer value.");
  EXPECT_EQ(LastMessage().caption, "Torvek");
  EXPECT_EQ(Form().Spec1->ItemIndex(), 3);
  EXPECT_EQ(Form().Engine->ItemIndex(), 1);
  // Every other field shows the second car.
  EXPECT_EQ(Form().Spec2->ItemIndex(), 5);
  EXPECT_EQ(Form().Spec3->ItemIndex(), 6);
  EXPECT_EQ(Form().Shocks->ItemIndex(), 3);
  EXPECT_EQ(Form().Brakes->ItemIndex(), 2);
  EXPECT_EQ(Form().FrontTires->ItemIndex(), 18);
  EXPECT_TRUE(Form().RearSizeb->Checked());
  EXPECT_EQ(Form().OpenDialog1->FileName(), Path("second.vcf").string());
}

TEST_F(DriveCodesTest, ADrivetrainErrorStillShowsTheSpecialsAndWheels) {
  OpenCar(CarFileBuilder::Valid().Specials(2, 0, 0).Codes(0x0C, 1, 1).Wheels("dilo_1c", "auto_5d"));
  EXPECT_EQ(LastMessage().text, "'0C' is not a valid integer value.");
  EXPECT_EQ(Form().Spec1->ItemIndex(), 2);
  EXPECT_EQ(Form().Engine->ItemIndex(), 0);
  EXPECT_EQ(Form().Shocks->ItemIndex(), 1);
  EXPECT_EQ(Form().FrontTires->ItemIndex(), 15);
  EXPECT_EQ(Form().RearTires->ItemIndex(), 5);
  EXPECT_EQ(torvekmain::RearSizeLetter, 'd');
}

TEST_F(DriveCodesTest, SaveWritesTheSelectedItemsCode) {
  const auto car = CarFileBuilder::Valid().Specials(7, 0x10, 0).Codes(3, 4, 0);
  OpenCar(car);
  EXPECT_EQ(Form().Spec1->Text(), "07-Mud Flaps");
  EXPECT_EQ(Form().Engine->Text(), "03 - 595ci V-10");
  Pick(Form().Spec3, 5);
  Save();
  const auto bytes = ReadBytes(Path("car.vcf"));
  EXPECT_EQ(bytes[165], 7);
  EXPECT_EQ(bytes[177], 0x10);  // index 10 kept the list on item 0, but nobody picked there
  EXPECT_EQ(bytes[189], 5);
  EXPECT_EQ(bytes[70], 3);
  EXPECT_EQ(bytes[74], 4);
}

TEST_F(DriveCodesTest, AListWithoutSelectionLeavesItsByte) {
  torvekmain::CarBuffer[165] = 0x42;
  Form().Spec1->SetItemIndex(-1);
  Form().EncodeSpecials();
  EXPECT_EQ(torvekmain::CarBuffer[165], 0x42);
  EXPECT_EQ(torvekmain::CarBuffer[177], 0);
}

}  // namespace
