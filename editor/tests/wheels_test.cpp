// Wheel sizes and styles: the size rule, the wheel code table and its round trip.
#include "support.h"

namespace {

using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::ReadBytes;

using WheelsTest = EditorTest;

// Reads a seven-character wheel code from the image in memory, not from a saved file: the front
// code is at 83, the rear at 109.
std::string CodeAt(std::size_t offset) {
  return std::string(torvekmain::CarBuffer.begin() + static_cast<long>(offset),
                     torvekmain::CarBuffer.begin() + static_cast<long>(offset) + 7);
}

// Starting from size d shows that style 15 forces the letter back to a. Leaving the restricted
// styles for 17 enables the other sizes again but does not bring d back.
TEST_F(WheelsTest, RestrictedStylesAllowThirteenInchesOnly) {
  Click(Form().FrontSized);
  Pick(Form().FrontTires, 15);
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'a');
  EXPECT_TRUE(Form().FrontSizea->Checked());
  for (auto* size : {Form().FrontSizeb, Form().FrontSizec, Form().FrontSized}) EXPECT_FALSE(size->Enabled());
  for (auto* size : {Form().RearSizeb, Form().RearSizec, Form().RearSized}) EXPECT_TRUE(size->Enabled());
  Click(Form().FrontSizec);  // disabled: the user cannot choose it
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'a');

  Pick(Form().FrontTires, 16);
  EXPECT_FALSE(Form().FrontSizeb->Enabled());
  Pick(Form().FrontTires, 17);
  for (auto* size : {Form().FrontSizeb, Form().FrontSizec, Form().FrontSized}) EXPECT_TRUE(size->Enabled());
  EXPECT_TRUE(Form().FrontSizea->Checked());
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'a');
}

TEST_F(WheelsTest, RearStylesAndButtonsTouchOnlyTheRear) {
  Click(Form().FrontSizeb);
  Pick(Form().RearTires, 16);
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'b');
  EXPECT_FALSE(Form().RearSized->Enabled());
  EXPECT_TRUE(Form().FrontSized->Enabled());
}

TEST_F(WheelsTest, EveryStyleAndAllowedSizeRoundTripsThroughTheFile) {
  const std::vector<TRadioButton*> sizes = {Form().FrontSizea, Form().FrontSizeb, Form().FrontSizec, Form().FrontSized};
  // The rear code differs from each front code's default and must come through all the saves
  // unchanged.
  OpenCar(CarFileBuilder::Valid().Wheels("auto_0a", "xtcf_1d"));
  for (int style = 0; style < 19; ++style) {
    for (std::size_t size = 0; size < sizes.size(); ++size) {
      // Styles 15 and 16 allow size a only, which leaves 17 * 4 + 2 = 70 combinations.
      if ((style == 15 || style == 16) && size != 0) continue;
      const char letter = static_cast<char>('a' + size);
      SCOPED_TRACE(testing::Message() << style << letter);
      // The style goes first: after a restricted style the other size buttons stay disabled until
      // an unrestricted one is picked.
      Pick(Form().FrontTires, style);
      Click(sizes[size]);
      Save();
      const auto bytes = ReadBytes(Path("car.vcf"));
      EXPECT_EQ(std::string(bytes.begin() + 83, bytes.begin() + 90), std::string(torvekmain::WheelStyleCodes[style]) + letter);
      EXPECT_EQ(std::string(bytes.begin() + 109, bytes.begin() + 116), "xtcf_1d");
      // Moves to another style and size, so the checks after reopening can pass only if the file
      // restores them. Styles 1 and 2 are both unrestricted, so the next size can be clicked; size
      // d wraps round to a.
      Pick(Form().FrontTires, style == 1 ? 2 : 1);
      Click(sizes[(size + 1) % sizes.size()]);
      OpenFile(Path("car.vcf"));
      EXPECT_EQ(Form().FrontTires->ItemIndex(), style);
      EXPECT_TRUE(sizes[size]->Checked());
      EXPECT_EQ(torvekmain::FrontSizeLetter, letter);
    }
  }
  EXPECT_EQ(Form().RearTires->ItemIndex(), 17);
  EXPECT_EQ(torvekmain::RearSizeLetter, 'd');
}

struct DecodeCase {
  std::string code;
  int style;    // the front list's selection after Open, starting from item 2
  char letter;  // the front letter after Open, starting from "b"
};

// For a first letter a, the sixth character is expected to give the item as a hex digit, so B
// selects 11; other codes go by their first letters, as dt for 14 and di for 15. Unknown or
// upper-case codes leave item 2, though a valid last letter still applies: AUTO_1c gives size c.
// The z and e endings leave size b.
TEST_F(WheelsTest, WheelCodesSelectByTheirFirstSecondSixthAndLastCharacter) {
  const DecodeCase cases[] = {
      {"auto_7c", 7, 'c'},  {"auto_Bd", 11, 'd'}, {"aXYZ_ea", 14, 'a'}, {"auto_fb", 15, 'a'}, {"auto_$b", 0, 'b'},
      {"bzzzzzz", 11, 'b'}, {"ftck_1d", 12, 'd'}, {"ctnk_1a", 13, 'a'}, {"dtnk_1c", 14, 'c'}, {"dilo_1c", 15, 'a'},
      {"etnk_1b", 16, 'a'}, {"xtcf_1a", 17, 'a'}, {"ytcb_1b", 18, 'b'}, {"dxxx_1c", 2, 'c'}, {"AUTO_1c", 2, 'c'},
      {std::string(7, '\0'), 2, 'b'}, {"ytcb_1e", 18, 'b'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Form().FrontTires->SetItemIndex(2);
    // Set directly, not clicked, because a restricted style from the previous case may have left
    // this button disabled, and a click would then do nothing.
    Form().FrontSizeb->SetChecked(true);
    OpenCar(CarFileBuilder::Valid().Text(83, c.code));
    EXPECT_EQ(Form().FrontTires->ItemIndex(), c.style);
    EXPECT_EQ(torvekmain::FrontSizeLetter, c.letter);
    const bool restricted = c.style == 15 || c.style == 16;
    EXPECT_EQ(Form().FrontSizeb->Enabled(), !restricted);
    EXPECT_EQ(Form().RearTires->ItemIndex(), 0);
  }
}

// Style 15 has size c disabled when the file is opened, yet its code must still check that button
// and set the letter. Style 3 then enables the sizes again.
TEST_F(WheelsTest, ADisabledSizeCheckedFromAFileStillSetsItsLetter) {
  Pick(Form().FrontTires, 15);
  OpenCar(CarFileBuilder::Valid().Wheels("auto_3c", "auto_0a"));
  EXPECT_TRUE(Form().FrontSizec->Checked());
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'c');
  EXPECT_TRUE(Form().FrontSized->Enabled());
}

// Style 15 turns the file's c into a on opening, so a save without any edit changes that one
// character.
TEST_F(WheelsTest, SaveWritesTheRestrictedCodeAfterOpen) {
  OpenCar(CarFileBuilder::Valid().Wheels("dilo_1c", "ytcb_1b"));
  Save();
  const auto bytes = ReadBytes(Path("car.vcf"));
  EXPECT_EQ(std::string(bytes.begin() + 83, bytes.begin() + 90), "dilo_1a");
  EXPECT_EQ(std::string(bytes.begin() + 109, bytes.begin() + 116), "ytcb_1b");
}

// Encoding runs without a file, so the image is checked directly. A list index of -1 is written as
// item 0, and the stray z is replaced by a in the variable as well as in the code.
TEST_F(WheelsTest, NoSelectionOrAStrayLetterEncodesAsDefaults) {
  Form().RearTires->SetItemIndex(-1);
  torvekmain::FrontSizeLetter = 'z';
  torvekmain::EncodeWheelStyles();
  EXPECT_EQ(CodeAt(83), "auto_0a");
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'a');
  EXPECT_EQ(CodeAt(109), "auto_0a");
}

}  // namespace
