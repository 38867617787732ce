// The system's open and save dialogs, as the form's dialog service.
#pragma once

#include <windows.h>

#include "forms/dialogs.h"

namespace winview {

class FileDialogs : public forms::DialogService {
 public:
  std::optional<std::string> Execute(forms::TDialogKind kind, const forms::TOpenDialog& dialog) override;
  // The window the dialogs belong to; none before it exists.
  void SetOwner(HWND owner) { owner_ = owner; }

 private:
  HWND owner_ = nullptr;
};

// A "description|pattern|..." filter as the dialogs take it: each piece ended by a zero, and one
// more zero at the end.
std::wstring DialogFilter(const std::string& filter);

}  // namespace winview
