// The item lists of the main form's drop-down lists; codes and file names ride in the item texts.
#pragma once

#include <string>
#include <vector>

namespace torvekmain {

std::vector<std::string> EngineItems();
std::vector<std::string> ShocksItems();
std::vector<std::string> BrakesItems();
// The special equipment list; Spec1 and Spec2 join code and name with "-", Spec3 with " - ".
std::vector<std::string> SpecialItems(const std::string& separator);
std::vector<std::string> WheelStyleItems();
// In table order, which is also the sorted list's order.
std::vector<std::string> PaintItems();
std::vector<std::string> WeaponItems();

// What an entry shows: its name, without the trailing blanks and the "*" tail that carries its code,
// which the list's width always kept out of sight.
std::string ShownEntryText(const std::string& itemText);

}  // namespace torvekmain
