// FlagBoxClick: the deathmatch flag sum kept from the eleven option boxes.
#include <gtest/gtest.h>

#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

class FlagBoxTest : public LauncherTest {
 protected:
  void SetUp() override { LoadWith("arena1 \"Arena One\"\r\n"); }
};

TEST_F(FlagBoxTest, SequenceFromTheWindowAsFirstShown) {
  Box("Falling Damage").Click();
  EXPECT_EQ(form.DmFlags(), 8);
  Box("Weapons Stay").Click();
  EXPECT_EQ(form.DmFlags(), 12);
  Box("Falling Damage").Click();
  EXPECT_EQ(form.DmFlags(), 4);
  Box("Weapons Stay").Click();
  EXPECT_EQ(form.DmFlags(), 0);
}

TEST_F(FlagBoxTest, AllElevenFlippedGiveEveryBit) {
  for (forms::CheckBox* box : form.FlagBoxes()) box->Click();
  EXPECT_EQ(form.DmFlags(), 15935);
  for (forms::CheckBox* box : form.FlagBoxes()) box->Click();
  EXPECT_EQ(form.DmFlags(), 0);
}

struct FlagCase {
  const char* caption;
  int bit;
};

std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.caption; }

class OneFlagTest : public FlagBoxTest, public ::testing::WithParamInterface<FlagCase> {};

// Flipping any box away from its state at start adds that option's bit, whichever way it flips.
TEST_P(OneFlagTest, FlippingAddsItsBitAndFlippingBackRemovesIt) {
  forms::CheckBox& box = Box(GetParam().caption);
  int before = box.Value();
  box.Click();
  EXPECT_EQ(box.Value(), 1 - before) << "the state changes before the handler runs";
  EXPECT_EQ(form.DmFlags(), GetParam().bit);
  box.Click();
  EXPECT_EQ(form.DmFlags(), 0);
}

INSTANTIATE_TEST_SUITE_P(ElevenOptions, OneFlagTest,
                         ::testing::Values(FlagCase{"Falling Damage", 8}, FlagCase{"Weapons Stay", 4},
                                           FlagCase{"Instant Powerups", 16}, FlagCase{"Allow Powerups", 2},
                                           FlagCase{"Allow Health", 1}, FlagCase{"Allow Armor", 2048},
                                           FlagCase{"Spawn Farthest", 512}, FlagCase{"Same Map", 32},
                                           FlagCase{"Force Respawn", 1024}, FlagCase{"Allow Exit", 4096},
                                           FlagCase{"Infinite Ammo", 8192}));

TEST_F(FlagBoxTest, StateSetFromCodeRunsNoHandler) {
  Box("Weapons Stay").SetValue(1);
  form.Combo1.SetListIndex(1);
  form.Text3.SetText("20");
  EXPECT_EQ(form.DmFlags(), 0);
}

}  // namespace
}  // namespace kalvr::testing
