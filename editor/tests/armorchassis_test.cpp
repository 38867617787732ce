// Armor and chassis values: scaled words shown in the spin boxes, Min All and Max All.
#include "support.h"

namespace {

using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::ReadBytes;

using ArmorChassisTest = EditorTest;

unsigned WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return bytes[offset] + 256u * bytes[offset + 1];
}

TEST_F(ArmorChassisTest, OpenShowsTheStoredNumberDividedByTen) {
  OpenCar(CarFileBuilder::Valid()
              .Byte(121, 0x34).Byte(122, 0x30)  // 12340
              .Word(125, 200).Word(129, 300).Word(133, 9)
              .Word(137, 0xFFFF).Word(141, 125).Word(145, 65530).Word(149, 19));
  EXPECT_EQ(Form().armorF->Value(), 1234);
  EXPECT_EQ(Form().armorL->Value(), 20);
  EXPECT_EQ(Form().armorR->Value(), 30);
  EXPECT_EQ(Form().armorB->Value(), 0);
  EXPECT_EQ(Form().chasF->Value(), 6553);
  EXPECT_EQ(Form().chasL->Value(), 12);
  EXPECT_EQ(Form().chasR->Value(), 6553);
  EXPECT_EQ(Form().chasB->Value(), 1);
}

TEST_F(ArmorChassisTest, SaveStoresTenTimesEachBoxAtItsOffset) {
  OpenCar(CarFileBuilder::Valid().Word(125, 125).Word(149, 19));
  Type(Form().armorF, "6553");
  Arrow(Form().armorR, 2);
  Arrow(Form().chasB, 1);
  Arrow(Form().chasB, -1);  // back to the 1 it showed, but changed by the user
  Type(Form().chasF, "");   // emptied: reads as 0
  Save();
  const auto bytes = ReadBytes(Path("car.vcf"));
  EXPECT_EQ(bytes[121], 0xFA);
  EXPECT_EQ(bytes[122], 0xFF);
  EXPECT_EQ(WordAt(bytes, 125), 125u);  // left alone: the stored number, not the 12 shown
  EXPECT_EQ(WordAt(bytes, 129), 500u);
  EXPECT_EQ(WordAt(bytes, 137), 0u);
  EXPECT_EQ(WordAt(bytes, 149), 10u);
  EXPECT_EQ(bytes[123], CarFileBuilder::Valid().Bytes()[123]);  // between fields: untouched
}

TEST_F(ArmorChassisTest, TypedValuesOutsideTheLimitsAreClampedWhenStored) {
  OpenCar(CarFileBuilder::Valid());
  const std::pair<std::string, unsigned> cases[] = {{"9000", 65530}, {"-25", 0}, {"2147483647", 65530}, {"6553", 65530}};
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    Form().armorF->UserSetText(typed);  // the box still has the focus: not clamped yet
    Form().chasF->UserSetText(typed);
    Save();
    const auto bytes = ReadBytes(Path("car.vcf"));
    EXPECT_EQ(WordAt(bytes, 121), stored);
    EXPECT_EQ(WordAt(bytes, 137), stored);
  }
}

TEST_F(ArmorChassisTest, MinAndMaxAllActOnTheirOwnPage) {
  OpenCar(CarFileBuilder::Valid().Word(121, 100).Word(137, 100));
  Click(Form().armorMax);
  for (auto* box : {Form().armorF, Form().armorL, Form().armorR, Form().armorB}) EXPECT_EQ(box->Value(), 6553);
  for (auto* box : {Form().chasF, Form().chasL, Form().chasR, Form().chasB}) EXPECT_EQ(box->Value(), box == Form().chasF ? 10 : 0);
  Click(Form().ChasMax);
  Click(Form().armorMin);
  for (auto* box : {Form().armorF, Form().armorL, Form().armorR, Form().armorB}) EXPECT_EQ(box->Value(), 0);
  for (auto* box : {Form().chasF, Form().chasL, Form().chasR, Form().chasB}) EXPECT_EQ(box->Value(), 6553);
  EXPECT_EQ(torvekmain::ReadScaledWord(121), 10);  // the image waits for the next save
  Click(Form().ChasMin);
  EXPECT_EQ(Form().chasB->Value(), 0);
}

TEST(ScaledWordTest, WritesLowByteFirstAndTouchesOnlyTwoBytes) {
  torvekmain::ResetModuleState();
  torvekmain::CarBuffer.fill(0xEE);
  torvekmain::WriteScaledWord(200, 300);
  EXPECT_EQ(torvekmain::CarBuffer[199], 0xEE);
  EXPECT_EQ(torvekmain::CarBuffer[200], 0x2C);
  EXPECT_EQ(torvekmain::CarBuffer[201], 0x01);
  EXPECT_EQ(torvekmain::CarBuffer[202], 0xEE);
  EXPECT_EQ(torvekmain::ReadScaledWord(200), 30);
  torvekmain::ResetModuleState();
}

}  // namespace
