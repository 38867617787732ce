// The dialogs take the name of a file that does not exist, which the open command tests and
// reports itself, and add no extension to a name typed without one. The save dialog asks before
// replacing a file. Neither changes the program's current folder.
#include "windows/win32_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "forms/sysutils.h"
#include "windows/win32_text.h"

namespace winview {

std::wstring DialogFilter(const std::string& filter) {
  std::wstring pieces = Utf16(filter);
  for (wchar_t& c : pieces) {
    if (c == L'|') c = L'\0';
  }
  pieces.push_back(L'\0');
  pieces.push_back(L'\0');
  return pieces;
}

std::optional<std::string> FileDialogs::Execute(forms::TDialogKind kind, const forms::TOpenDialog& dialog) {
  // Room for the longest path Windows has.
  constexpr std::size_t room = 32768;
  const std::filesystem::path start(Utf16(dialog.FileName()));
  std::vector<wchar_t> name(room, L'\0');
  const std::wstring startName = start.filename().wstring();
  const std::wstring folder = start.parent_path().wstring();
  startName.copy(name.data(), std::min(startName.size(), room - 1));
  const std::wstring filter = DialogFilter(dialog.Filter());

  OPENFILENAMEW box{};
  box.lStructSize = sizeof box;
  box.hwndOwner = owner_;
  box.lpstrFilter = filter.c_str();
  box.nFilterIndex = 1;
  box.lpstrFile = name.data();
  box.nMaxFile = static_cast<DWORD>(room);
  box.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  box.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  if (dialog.Options().count(forms::TOpenOption::ofHideReadOnly)) box.Flags |= OFN_HIDEREADONLY;
  if (dialog.Options().count(forms::TOpenOption::ofOverwritePrompt)) box.Flags |= OFN_OVERWRITEPROMPT;

  const BOOL confirmed = kind == forms::TDialogKind::Save ? GetSaveFileNameW(&box) : GetOpenFileNameW(&box);
  if (!confirmed) {
    const DWORD error = CommDlgExtendedError();
    if (error != 0) throw forms::Exception("The file dialog failed with error " + forms::IntToStr(error));
    return std::nullopt;
  }
  return Utf8(name.data());
}

}  // namespace winview
