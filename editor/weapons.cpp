// Weapon slots and the paint name: change marks, and the file names written into the image.
#include <algorithm>

#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

namespace {

constexpr std::size_t WeaponFieldWidth = 13;
constexpr std::size_t PaintOffset = 57;
constexpr std::size_t PaintFieldWidth = 12;

}  // namespace

int WeaponSlotOf(TComponent* component) {
  const std::string& name = component->Name();
  // The name test first: it is cheap, and the kind test is not.
  if (name.size() < 5 || name[0] != 'W' || name[4] < '1' || name[4] > '5') return 0;
  return Is<TComboBox>(component) ? name[4] - '0' : 0;
}

std::vector<TComboBox*> SlotLists(int slot) {
  std::vector<TComboBox*> lists;
  for (int i = 0; i < MainForm->ComponentCount(); ++i)
    if (WeaponSlotOf(MainForm->Components(i)) == slot) lists.push_back(As<TComboBox>(MainForm->Components(i)));
  return lists;
}

void TMainForm::PaintChange(TComponent*) { PaintChanged = true; }

void TMainForm::Wepn1Change(TComponent* sender) {
  if (const int slot = WeaponSlotOf(sender)) WeaponChanged[static_cast<std::size_t>(slot)] = true;
}

void WriteWeaponSlot(int slot, int offset) {
  for (TComboBox* list : SlotLists(slot)) {
    const std::string text = list->Text();
    const std::size_t star = text.find('*');
    const std::string fileName = (star == std::string::npos ? text : text.substr(star + 1)) + ".gdf";
    std::array<std::uint8_t, WeaponFieldWidth> field{};
    // A name too long for the field is cut rather than spilling into the next slot.
    std::copy_n(fileName.begin(), std::min(fileName.size(), field.size()), field.begin());
    std::copy(field.begin(), field.end(), CarBuffer.begin() + offset);
  }
}

void TMainForm::WritePaintName() {
  const std::string text = Paint->Text();
  const std::size_t star = text.find('*');
  if (star == std::string::npos || star + 1 == text.size()) return;
  const std::string tail = text.substr(star + 1, PaintFieldWidth);
  for (std::size_t i = 0; i < PaintFieldWidth; ++i) {
    const char c = i < tail.size() ? tail[i] : '*';
    CarBuffer[PaintOffset + i] = c == '*' ? 0 : static_cast<std::uint8_t>(c);
  }
  CarBuffer[PaintOffset + PaintFieldWidth] = 0;
}

}  // namespace torvekmain
