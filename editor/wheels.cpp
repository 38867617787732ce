// Wheel sizes and styles: the size buttons and letters, the size rule, and the two wheel codes.
#include <array>

#include "hexutils.h"
#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

const char* const WheelStyleCodes[19] = {"auto_0", "auto_1", "auto_2", "auto_3", "auto_4", "auto_5", "auto_6",
                                         "auto_7", "auto_8", "auto_9", "auto_a", "btck_1", "ftck_1", "ctnk_1",
                                         "dtnk_1", "dilo_1", "etnk_1", "xtcf_1", "ytcb_1"};

namespace {

constexpr int StyleCount = 19;
constexpr int CodeLength = 7;

struct Axle {
  char& letter;
  bool& unchanged;
  TComboBox* styles;
  std::array<TRadioButton*, 4> sizes;  // 13 to 16 inches
  std::size_t offset;
};

Axle AxleOf(int side) {
  TMainForm& f = *MainForm;
  if (side == 0)
    return {FrontSizeLetter, FrontWheelUnchanged, f.FrontTires,
            {f.FrontSizea, f.FrontSizeb, f.FrontSizec, f.FrontSized}, 83};
  return {RearSizeLetter, RearWheelUnchanged, f.RearTires, {f.RearSizea, f.RearSizeb, f.RearSizec, f.RearSized}, 109};
}

// Styles 15 and 16 (armadillo feet, police tank treads) come in 13 inches only.
int SizeCountFor(int styleIndex) { return styleIndex == 15 || styleIndex == 16 ? 1 : 4; }

// The list index a wheel code names, or -1 when it names none.
int StyleIndexOf(const std::array<char, CodeLength>& c) {
  switch (c[0]) {
    case 'a': return HexValue(std::string(1, c[5]));
    case 'b': return 11;
    case 'f': return 12;
    case 'c': return 13;
    case 'd': return c[1] == 't' ? 14 : c[1] == 'i' ? 15 : -1;
    case 'e': return 16;
    case 'x': return 17;
    case 'y': return 18;
    default: return -1;
  }
}

void EncodeAxle(int side) {
  Axle axle = AxleOf(side);
  // The list and buttons may show an earlier car's wheels, or a reading of this code that spells it
  // otherwise: only the user's choice replaces the code.
  if (axle.unchanged) return;
  const int index = axle.styles->ItemIndex();
  const std::string style = index >= 0 && index < StyleCount ? WheelStyleCodes[index] : WheelStyleCodes[0];
  if (axle.letter < 'a' || axle.letter > 'd') axle.letter = 'a';
  const std::string code = style + axle.letter;
  for (std::size_t i = 0; i < code.size(); ++i) CarBuffer[axle.offset + i] = static_cast<std::uint8_t>(code[i]);
}

void DecodeAxle(int side) {
  Axle axle = AxleOf(side);
  std::array<char, CodeLength> code{};
  for (std::size_t i = 0; i < code.size(); ++i) code[i] = static_cast<char>(CarBuffer[axle.offset + i]);
  const int style = StyleIndexOf(code);
  if (style >= 0) axle.styles->SetItemIndex(style);
  const char size = code[6];
  if (size >= 'a' && size <= 'd') axle.sizes[static_cast<std::size_t>(size - 'a')]->SetChecked(true);
  // A selection set from code runs no change handler, so the size rule is applied here.
  SetWheelSizeChoices(side, SizeCountFor(axle.styles->ItemIndex()));
  // Checking the buttons above ran FrontSizeaClick, so the mark is set only now. When the rule moved
  // this code's own restricted style off its stored size, the window shows 13 inches and Save writes that.
  const bool movedToThirteen = SizeCountFor(style) == 1 && size >= 'b' && size <= 'd';
  axle.unchanged = !movedToThirteen;
}

}  // namespace

void TMainForm::FrontSizeaClick(TComponent* sender) {
  const std::string& name = As<TRadioButton>(sender)->Name();
  if (name.empty()) return;
  // Open checks buttons from code only before it marks the axle, so a click that reaches here
  // afterwards is the user's, or the size rule acting on the user's choice of style.
  const bool front = name[0] == 'F';
  (front ? FrontSizeLetter : RearSizeLetter) = name.back();
  (front ? FrontWheelUnchanged : RearWheelUnchanged) = false;
}

void SetWheelSizeChoices(int side, int sizeCount) {
  Axle axle = AxleOf(side);
  if (sizeCount == 1) {
    axle.letter = 'a';
    axle.sizes[0]->SetChecked(true);
  }
  for (std::size_t i = 1; i < axle.sizes.size(); ++i) axle.sizes[i]->SetEnabled(sizeCount != 1);
}

void TMainForm::FrontTiresChange(TComponent* sender) {
  FrontWheelUnchanged = false;
  SetWheelSizeChoices(0, SizeCountFor(As<TComboBox>(sender)->ItemIndex()));
}

void TMainForm::RearTiresChange(TComponent* sender) {
  RearWheelUnchanged = false;
  SetWheelSizeChoices(1, SizeCountFor(As<TComboBox>(sender)->ItemIndex()));
}

void EncodeWheelStyles() {
  EncodeAxle(0);
  EncodeAxle(1);
}

void DecodeWheelStyles() {
  DecodeAxle(0);
  DecodeAxle(1);
}

}  // namespace torvekmain
