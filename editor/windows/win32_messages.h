// The system's message box, as the form's message box service.
#pragma once

#include <windows.h>

#include "forms/dialogs.h"

namespace winview {

class MessageBoxes : public forms::MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text, forms::TMsgIcon icon) override;
  // The window the boxes keep from input while they are open; none before it exists.
  void SetOwner(HWND owner) { owner_ = owner; }

 private:
  HWND owner_ = nullptr;
};

// The editor breaks its lines with a line feed and a carriage return; the box takes the pair the
// other way round.
std::wstring BoxText(const std::string& text);

}  // namespace winview
