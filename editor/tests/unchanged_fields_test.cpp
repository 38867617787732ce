// Fields Open cannot show as stored: left alone they go back as read; the user's change writes them anew.
#include <functional>

#include "support.h"

namespace {

using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::FileStep;
using testing_support::ReadBytes;

std::string Word(unsigned value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

struct FieldCase {
  const char* what;
  std::size_t offset;
  std::string stored;          // the field's bytes in the file
  std::function<void()> edit;  // one user action on the field's control
  std::string written;         // the field after that action and a save
  std::string unedited = "";   // the field after a save without it, when not the stored bytes
};

class UnchangedFieldsTest : public EditorTest {
 protected:
  // Every list, size and box of this car differs from what the cases' files show; its rear
  // style allows 13 inches only.
  void OpenEarlierCar() {
    auto car = CarFileBuilder::Valid().Specials(3, 4, 5).Codes(1, 2, 3).Wheels("ytcb_1c", "dilo_1a");
    for (std::size_t offset = 121; offset <= 149; offset += 4) car.Word(offset, 1000);
    OpenCar(car, "earlier.vcf");
  }

  std::vector<FieldCase> Cases() {
    torvekmain::TMainForm& f = Form();
    const auto pick = [this](TComboBox* list, int index) { return [=, this] { Pick(list, index); }; };
    const auto click = [this](auto* control) { return [=, this] { Click(control); }; };
    const auto arrow = [this](TSpinEdit* box, int steps) { return [=, this] { Arrow(box, steps); }; };
    const auto type = [this](TSpinEdit* box, std::string text) { return [=, this] { Type(box, text); }; };
    return {
        {"special code past the list's end", 165, {'\x10'}, pick(f.Spec1, 7), {'\x07'}},
        {"special code 99", 177, {'\x99'}, pick(f.Spec2, 0), {'\0'}},
        {"a weapon chunk's W as a special code", 165, {'\x57'}, pick(f.Spec1, 9), {'\x09'}},
        {"special byte FF", 165, {'\xFF'}, pick(f.Spec1, 0), {'\0'}},
        {"special byte 4F", 177, {'\x4F'}, pick(f.Spec2, 9), {'\x09'}},
        {"special byte 0A", 189, {'\x0A'}, pick(f.Spec3, 2), {'\x02'}},
        {"special code 10, the entry shown picked again", 165, {'\x10'}, pick(f.Spec1, 3), {'\x10'}},
        {"engine code 4", 70, {'\x04'}, pick(f.Engine, 3), {'\x03'}},
        {"suspension code 99", 74, {'\x99'}, pick(f.Shocks, 0), {'\0'}},
        {"brake code 10", 78, {'\x10'}, pick(f.Brakes, 1), {'\x01'}},
        {"engine byte 0C", 70, {'\x0C'}, pick(f.Engine, 0), {'\0'}},
        {"suspension byte A0", 74, {'\xA0'}, pick(f.Shocks, 1), {'\x01'}},
        {"brake byte 1F", 78, {'\x1F'}, pick(f.Brakes, 2), {'\x02'}},
        {"brake byte 1F, the entry shown picked again", 78, {'\x1F'}, pick(f.Brakes, 3), {'\x1F'}},
        {"front code of no style row", 83, "zzzzzzb", pick(f.FrontTires, 4), "auto_4b"},
        {"front code of no style row, the size shown clicked", 83, "zzzzzzb", click(f.FrontSizeb), "zzzzzzb"},
        {"front style spelled otherwise", 83, "bogus_d", click(f.FrontSizeb), "btck_1b"},
        {"front size outside a to d", 83, "auto_3e", click(f.FrontSized), "auto_3d"},
        {"front restricted style spelled otherwise", 83, "diXX_2a", pick(f.FrontTires, 16), "etnk_1a"},
        {"rear code of no style row on an earlier restricted style", 109, "AUTO_1c", pick(f.RearTires, 2), "auto_2a"},
        {"rear size a zero byte", 109, std::string("btck_1\0", 7), click(f.RearSized), "btck_1d"},
        {"rear restricted style, size outside a to d", 109, "etnk_1z", pick(f.RearTires, 0), "auto_0a"},
        {"rear restricted style, a disabled size clicked", 109, "etnk_1z", click(f.RearSizec), "etnk_1z"},
        {"rear style spelled otherwise", 109, "aXYZ_7a", pick(f.RearTires, 9), "auto_9a"},
        {"front restricted style at 15 inches", 83, "dilo_1c", pick(f.FrontTires, 0), "auto_0a", "dilo_1a"},
        {"rear restricted by its sixth character, at 16 inches", 109, "auto_fd", pick(f.RearTires, 16), "etnk_1a",
         "dilo_1a"},
        {"front armor 125, typed", 121, Word(125), type(f.armorF, "40"), Word(400)},
        {"left armor 65535, an arrow held at the top", 125, Word(65535), arrow(f.armorL, 1), Word(65530)},
        {"right armor 9, an arrow held at the bottom", 129, Word(9), arrow(f.armorR, -1), Word(0)},
        {"rear armor 1001, Min All", 133, Word(1001), click(f.armorMin), Word(0)},
        {"front chassis 19, typed", 137, Word(19), type(f.chasF, "2"), Word(20)},
        {"front chassis 19, the text shown typed again", 137, Word(19), type(f.chasF, "1"), Word(19)},
        {"left chassis 12345, an arrow", 141, Word(12345), arrow(f.chasL, 1), Word(12590)},
        {"right chassis 7, up and down again", 145, Word(7), [this] {
           Arrow(Form().chasR, 1);
           Arrow(Form().chasR, -1);
         },
         Word(0)},
        {"rear chassis 65535, Min All", 149, Word(65535), click(f.ChasMin), Word(0)},
    };
  }
};

TEST_F(UnchangedFieldsTest, LeftAloneTheyGoBackAsRead) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.what);
    OpenEarlierCar();
    c.edit();  // a change to the earlier car does not carry over to the next
    auto car = CarFileBuilder::Valid().Text(c.offset, c.stored);
    OpenCar(car);
    Save();
    if (!c.unedited.empty()) car.Text(c.offset, c.unedited);
    EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
  }
}

TEST_F(UnchangedFieldsTest, OneChangeWritesThatFieldAlone) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.what);
    OpenEarlierCar();
    auto car = CarFileBuilder::Valid().Text(c.offset, c.stored);
    OpenCar(car);
    c.edit();
    Save();
    EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Text(c.offset, c.written).Bytes());
  }
}

TEST_F(UnchangedFieldsTest, MinAllAndMaxAllChangeTheFourBoxesOfTheirPageOnly) {
  auto car = CarFileBuilder::Valid();
  const unsigned stored[] = {125, 9, 1001, 65535, 19, 12345, 7, 33};
  for (std::size_t i = 0; i < 8; ++i) car.Word(121 + 4 * i, stored[i]);
  OpenCar(car);
  Click(Form().ChasMax);
  Save();
  auto expected = car;
  for (std::size_t offset : {137, 141, 145, 149}) expected.Word(offset, 65530);
  EXPECT_EQ(ReadBytes(Path("car.vcf")), expected.Bytes());
  Click(Form().armorMin);  // counts also where a box already showed 0
  Save();
  for (std::size_t offset : {121, 125, 129, 133}) expected.Word(offset, 0);
  EXPECT_EQ(ReadBytes(Path("car.vcf")), expected.Bytes());
}

TEST_F(UnchangedFieldsTest, AnOpenThatLoadsNothingKeepsWhatTheUserChanged) {
  const auto car =
      CarFileBuilder::Valid().Specials(0x10, 0, 0).Codes(4, 0, 0).Word(125, 125).Wheels("zzzzzzb", "auto_0a");
  OpenEarlierCar();
  OpenCar(car, "a.vcf");
  Pick(Form().Engine, 2);
  CarFileBuilder::Valid().WriteTo(Path("b.vcf"));
  files.FailAt(FileStep::Read, 5);
  OpenFile(Path("b.vcf"));
  EXPECT_EQ(LastMessage().text, "File access denied.");
  files.FailAt(FileStep::None, 0);
  OpenFile(Path("new.vcf"));  // does not exist
  Save();
  auto expected = car;
  EXPECT_EQ(ReadBytes(Path("new.vcf")), expected.Byte(70, 2).Bytes());
  EXPECT_EQ(ReadBytes(Path("a.vcf")), car.Bytes());
}

TEST_F(UnchangedFieldsTest, APresetCarWithoutSpecChunksComesBackByteForByte) {
  const auto preset = CarFileBuilder::Preset();
  for (const bool afterAnother : {false, true}) {
    SCOPED_TRACE(afterAnother ? "after another car" : "as the first car");
    if (afterAnother) OpenEarlierCar();
    OpenCar(preset, "preset.vcf");
    EXPECT_EQ(Form().Caption(), "Torvek .50b - [Preset Car]");
    Save();
    EXPECT_EQ(ReadBytes(Path("preset.vcf")), preset.Bytes());
    SaveAs(Path("copy.vcf").string());
    EXPECT_EQ(ReadBytes(Path("copy.vcf")), preset.Bytes());
  }
}

}  // namespace
