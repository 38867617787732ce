// The real message box: MessageBoxW with a title, an OK button and no icon, modal to the window.
#pragma once

#include <windows.h>

#include "forms/services.h"

namespace kalvr {

class Win32MessageBoxes : public forms::MessageBoxes {
 public:
  void MsgBox(const std::string& text, const std::string& title) override;
  // The window the boxes keep from input while they are open; none before it exists.
  void SetOwner(HWND owner) { owner_ = owner; }

 private:
  HWND owner_ = nullptr;
};

}  // namespace kalvr
