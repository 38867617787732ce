// The editor's state as a failed step must keep it, and the names a save may not add to.
#include "edited_car.h"

#include <algorithm>

namespace testing_support {

void PrintTo(const EditorState& s, std::ostream* out) {
  *out << "{read " << s.bytesRead << ", tail " << s.tail.size() << ", \"" << s.caption << "\", \"" << s.openName
       << "\", paint " << s.paintChanged << ", weapons";
  for (bool changed : s.weaponChanged) *out << ' ' << changed;
  for (const auto& [enabled, item, colour] : s.lists) *out << " [" << enabled << ' ' << item << ' ' << colour << ']';
  *out << '}';
}

EditorState Snapshot(torvekmain::TMainForm& form) {
  EditorState s{{torvekmain::CarBuffer.begin(), torvekmain::CarBuffer.end()}, torvekmain::CarTail,
                torvekmain::CarBytesRead, form.Caption(), form.OpenDialog1->FileName(), torvekmain::PaintChanged,
                torvekmain::WeaponChanged, {}};
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* list = dynamic_cast<forms::TComboBox*>(form.Components(i)))
      s.lists.emplace_back(list->Enabled(), list->ItemIndex(), static_cast<std::uint32_t>(list->Color()));
  return s;
}

std::vector<std::string> TreeEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(entry.path().lexically_relative(folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
