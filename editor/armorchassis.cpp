// Armor and chassis values: scaled 16-bit words in the image, shown in eight spin boxes.
#include <algorithm>
#include <array>

#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

namespace {

constexpr int ShownMax = 6553;

struct ScaledField {
  TSpinEdit* box;
  int offset;  // of the low byte
  bool* unchanged;
};

// The eight boxes in the order values move.
std::array<ScaledField, 8> ScaledFields() {
  const TMainForm& f = *MainForm;
  return {{{f.armorF, 121, &FrontArmorUnchanged},
           {f.armorR, 129, &RightArmorUnchanged},
           {f.armorL, 125, &LeftArmorUnchanged},
           {f.armorB, 133, &RearArmorUnchanged},
           {f.chasF, 137, &FrontChassisUnchanged},
           {f.chasR, 145, &RightChassisUnchanged},
           {f.chasL, 141, &LeftChassisUnchanged},
           {f.chasB, 149, &RearChassisUnchanged}}};
}

void NoteUserEdit(const TComponent* box) {
  for (const auto& field : ScaledFields())
    if (field.box == box) *field.unchanged = false;
}

}  // namespace

int ReadScaledWord(int offset) {
  const auto at = static_cast<std::size_t>(offset);
  return (CarBuffer[at] + 256 * CarBuffer[at + 1]) / 10;
}

void WriteScaledWord(int offset, int value) {
  const auto at = static_cast<std::size_t>(offset);
  CarBuffer[at] = static_cast<std::uint8_t>(value % 256);
  CarBuffer[at + 1] = static_cast<std::uint8_t>(value / 256);
}

void ShowArmorChassis() {
  for (const auto& field : ScaledFields()) {
    field.box->SetValue(ReadScaledWord(field.offset));
    *field.unchanged = true;
  }
}

void StoreArmorChassis() {
  for (const auto& field : ScaledFields()) {
    // The box shows the stored number without its last digit; left alone, the number goes back whole.
    if (*field.unchanged) continue;
    // A typed number the box has not clamped yet (it still has the focus) must not overflow the word.
    WriteScaledWord(field.offset, std::clamp(field.box->Value(), 0, ShownMax) * 10);
  }
}

void TMainForm::SetAllSpinBoxes(TComponent* sender, char prefix) {
  const std::string& caption = As<TButton>(sender)->Caption();
  const int value = caption.size() > 2 && caption[2] == 'x' ? ShownMax : 0;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* box = dynamic_cast<TSpinEdit*>(Components(i));
    if (box && !box->Name().empty() && box->Name()[0] == prefix) {
      box->SetValue(value);
      NoteUserEdit(box);
    }
  }
}

void TMainForm::armorMaxClick(TComponent* sender) { SetAllSpinBoxes(sender, 'a'); }

void TMainForm::ChasMaxClick(TComponent* sender) { SetAllSpinBoxes(sender, 'c'); }

void TMainForm::armorFChange(TComponent* sender) { NoteUserEdit(sender); }

}  // namespace torvekmain
