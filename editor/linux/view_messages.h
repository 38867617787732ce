// The real message box: modal, centred, with its caption, icon and one "OK" button.
#pragma once

#include "forms/dialogs.h"

namespace view {

class MessageBoxes : public forms::MessageBoxService {
 public:
  void Show(const std::string& caption, const std::string& text, forms::TMsgIcon icon) override;
};

// The model breaks lines with a line feed and a carriage return; the box shows one line break each.
std::string DisplayLines(const std::string& text);

}  // namespace view
