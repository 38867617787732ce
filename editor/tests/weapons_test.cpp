// Weapon slots and the paint name: change marks, and the names a save writes.
#include "support.h"

namespace {

using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::ReadBytes;

using WeaponsTest = EditorTest;

// Returns the whole field with its NUL padding, so a comparison also catches stale bytes after a
// shorter name. The range must lie within bytes.
std::string Field(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width) {
  return std::string(bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset + width));
}

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

// Both slots hold names that could be overwritten, but only slot 3 is picked. Comparing the whole
// file shows that slot 2 and everything else survive the save.
TEST_F(WeaponsTest, OnlyAChangedSlotIsRewritten) {
  const auto car = CarFileBuilder::Valid().Weapon(2, 'W', "custom.gdf").Weapon(3, 'W', "old.gdf");
  OpenCar(car);
  Pick(Form().Wepn3, 42);
  EXPECT_TRUE(torvekmain::WeaponChanged[3]);
  EXPECT_FALSE(torvekmain::WeaponChanged[2]);
  Save();
  auto expected = car;
  // Slot 3's name starts at 180 + 25 * 3 = 255; its 12 characters and one NUL fill the 13 bytes.
  expected.Text(255, "tthowitz.gdf" + Zeros(1));
  EXPECT_EQ(ReadBytes(Path("car.vcf")), expected.Bytes());
  EXPECT_FALSE(torvekmain::WeaponChanged[3]);
}

TEST_F(WeaponsTest, WeaponNamesFillTheirThirteenByteField) {
  const std::tuple<int, int, std::string> cases[] = {
      {1, 6, "gh45.gdf" + Zeros(5)}, {4, 42, "tthowitz.gdf" + Zeros(1)}, {5, 0, "gmheavy.gdf" + Zeros(2)}};
  OpenCar(CarFileBuilder::Valid());
  for (const auto& [slot, item, field] : cases) {
    auto* list = std::vector<forms::TComboBox*>{Form().Wepn1, Form().Wepn2, Form().Wepn3, Form().Wepn4,
                                                Form().Wepn5}[static_cast<std::size_t>(slot - 1)];
    // FormCreate already selects item 0, so the case for item 0 goes through item 1 first to make
    // a real change.
    Pick(list, item == 0 ? 1 : item);
    Pick(list, item);  // going back to an item keeps the mark
  }
  Save();
  const auto bytes = ReadBytes(Path("car.vcf"));
  for (const auto& [slot, item, field] : cases)
    EXPECT_EQ(Field(bytes, static_cast<std::size_t>(180 + 25 * slot), 13), field) << slot;
}

TEST_F(WeaponsTest, ADisabledSlotKeepsWhatTheFileHolds) {
  const auto car = CarFileBuilder::Valid().Weapon(2, 'w', "keep.me");
  OpenCar(car);
  Pick(Form().Wepn2, 5);  // disabled: the user cannot pick
  EXPECT_FALSE(torvekmain::WeaponChanged[2]);
  Save();
  EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
}

TEST_F(WeaponsTest, PaintIsWrittenOnlyAfterTheUserChangesIt) {
  // This pick marks the paint as changed before any car is open. Opening must clear the mark but
  // not the selection, otherwise the save below would replace mine.vtf with item 13's name.
  Pick(Form().Paint, 13);
  const auto car = CarFileBuilder::Valid().PaintFile("mine.vtf");
  OpenCar(car);
  EXPECT_FALSE(torvekmain::PaintChanged);
  EXPECT_EQ(Form().Paint->ItemIndex(), 13);  // the paint list keeps its selection
  Save();
  EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());

  const std::pair<int, std::string> cases[] = {{13, "clydsdl1.vtf" + Zeros(1)}, {64, "bus1.vtf" + Zeros(5)}};
  for (const auto& [item, field] : cases) {
    // The list already stands on 13, so that case steps to 12 and back.
    Pick(Form().Paint, item == 13 ? 12 : item);
    Pick(Form().Paint, item);
    EXPECT_TRUE(torvekmain::PaintChanged);
    Save();
    EXPECT_EQ(Field(ReadBytes(Path("car.vcf")), 57, 13), field) << item;
    EXPECT_FALSE(torvekmain::PaintChanged);
  }
}

TEST_F(WeaponsTest, APaintTextWithoutAFileNameWritesNothing) {
  // The filler shows any write: 57 and 69 are the first and last bytes of the 13-byte paint field.
  torvekmain::CarBuffer.fill(0x11);
  for (const char* text : {"no star", "ends in star*"}) {
    Form().Paint->AddItem(text);
    // The new item's index is looked up by its text, not assumed to be the last.
    for (int i = 0; i < Form().Paint->ItemCount(); ++i)
      if (Form().Paint->Items()[static_cast<std::size_t>(i)] == text) Form().Paint->SetItemIndex(i);
    Form().WritePaintName();
    EXPECT_EQ(torvekmain::CarBuffer[57], 0x11) << text;
    EXPECT_EQ(torvekmain::CarBuffer[69], 0x11) << text;
  }
}

}  // namespace
