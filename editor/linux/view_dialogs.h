// The real open and save dialogs: FLTK's own file chooser, the same on every machine.
#pragma once

#include "forms/dialogs.h"

namespace view {

class FileDialogs : public forms::DialogService {
 public:
  FileDialogs();
  std::optional<std::string> Execute(forms::TDialogKind kind, const forms::TOpenDialog& dialog) override;
};

// "i76 Car Files|*.vcf" becomes FLTK's "i76 Car Files\t*.vcf"; several pairs go one a line.
std::string ChooserFilter(const std::string& filter);

}  // namespace view
