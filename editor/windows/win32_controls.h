// Bindings of each control family of the form to its Win32 control. Each makes its control at the
// model's place, shows the model's state at once and follows it; user input goes in through the
// model's user entry points, never its setters.
#pragma once

#include <memory>

#include "forms/controls.h"
#include "windows/win32_binding.h"

namespace winview {

// The window a control goes into, where its parent's places start, and whether it begins a group
// of the keyboard (the arrow keys move within a group, Tab between groups' stops).
struct Placement {
  HWND parent = nullptr;
  Origin origin;
  bool startsGroup = true;
};

std::unique_ptr<Binding> BindLabel(WindowContext& context, forms::TLabel& label, const Placement& at);
std::unique_ptr<Binding> BindGroupBox(WindowContext& context, forms::TGroupBox& groupBox, const Placement& at);
std::unique_ptr<Binding> BindButton(WindowContext& context, forms::TButton& button, const Placement& at);
std::unique_ptr<Binding> BindRadioButton(WindowContext& context, forms::TRadioButton& radio, const Placement& at);
std::unique_ptr<Binding> BindComboBox(WindowContext& context, forms::TComboBox& list, const Placement& at);
std::unique_ptr<Binding> BindSpinEdit(WindowContext& context, forms::TSpinEdit& spin, const Placement& at);

}  // namespace winview
