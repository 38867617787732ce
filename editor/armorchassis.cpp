// Armor and chassis values: scaled 16-bit words in the image, shown in eight spin boxes.
#include <algorithm>
#include <array>
#include <utility>

#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

namespace {

constexpr int ShownMax = 6553;

// Each spin box with the offset of its field's low byte, in the order values move.
std::array<std::pair<TSpinEdit*, int>, 8> ScaledFields() {
  const TMainForm& f = *MainForm;
  return {{{f.armorF, 121}, {f.armorR, 129}, {f.armorL, 125}, {f.armorB, 133},
          {f.chasF, 137},  {f.chasR, 145},  {f.chasL, 141},  {f.chasB, 149}}};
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
  for (auto [box, offset] : ScaledFields()) box->SetValue(ReadScaledWord(offset));
}

void StoreArmorChassis() {
  // A typed number the box has not clamped yet (it still has the focus) must not overflow the word.
  for (auto [box, offset] : ScaledFields()) WriteScaledWord(offset, std::clamp(box->Value(), 0, ShownMax) * 10);
}

void TMainForm::SetAllSpinBoxes(TComponent* sender, char prefix) {
  const std::string& caption = As<TButton>(sender)->Caption();
  const int value = caption.size() > 2 && caption[2] == 'x' ? ShownMax : 0;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* box = dynamic_cast<TSpinEdit*>(Components(i));
    if (box && !box->Name().empty() && box->Name()[0] == prefix) box->SetValue(value);
  }
}

void TMainForm::armorMaxClick(TComponent* sender) { SetAllSpinBoxes(sender, 'a'); }

void TMainForm::ChasMaxClick(TComponent* sender) { SetAllSpinBoxes(sender, 'c'); }

}  // namespace torvekmain
