// The real message box: modal, centred on the screen, with a title, the text, an OK button and no icon.
#pragma once

#include "forms/services.h"

namespace kalvr {

class FltkMessageBoxes : public forms::MessageBoxes {
 public:
  void MsgBox(const std::string& text, const std::string& title) override;
};

}  // namespace kalvr
