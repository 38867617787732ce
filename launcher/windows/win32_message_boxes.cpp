// Without an owner (before the window exists) the box still comes to the front.
#include "windows/win32_message_boxes.h"

#include "windows/windows_text.h"

namespace kalvr {

void Win32MessageBoxes::MsgBox(const std::string& text, const std::string& title) {
  UINT style = MB_OK | (owner_ ? MB_APPLMODAL : (MB_TASKMODAL | MB_SETFOREGROUND));
  MessageBoxW(owner_, Utf16(text).c_str(), Utf16(title).c_str(), style);
}

}  // namespace kalvr
