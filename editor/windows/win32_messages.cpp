// Without an owner (before the window exists) the box still comes to the front.
#include "windows/win32_messages.h"

#include "windows/win32_text.h"

namespace winview {

std::wstring BoxText(const std::string& text) {
  std::wstring out;
  const std::wstring wide = Utf16(text);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] == L'\n' && i + 1 < wide.size() && wide[i + 1] == L'\r') {
      out += L"\r\n";
      ++i;
    } else {
      out += wide[i];
    }
  }
  return out;
}

void MessageBoxes::Show(const std::string& caption, const std::string& text, forms::TMsgIcon icon) {
  UINT style = MB_OK | (icon == forms::TMsgIcon::Stop ? MB_ICONSTOP : MB_ICONINFORMATION);
  style |= owner_ ? MB_APPLMODAL : (MB_TASKMODAL | MB_SETFOREGROUND);
  MessageBoxW(owner_, BoxText(text).c_str(), Utf16(caption).c_str(), style);
}

}  // namespace winview
