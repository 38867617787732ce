// The real message box: FLTK's modal message with a title, an OK button and no icon.
#pragma once

#include "forms/services.h"

namespace kalvr {

class FltkMessageBoxes : public forms::MessageBoxes {
 public:
  void MsgBox(const std::string& text, const std::string& title) override;
};

}  // namespace kalvr
