// Binding of each kind of model control to its Win32 control: the user's input goes in, model changes come out.
#pragma once

#include <windows.h>

#include <functional>

#include "forms/controls.h"

namespace kalvr {

// What a control's notification (the code of its WM_COMMAND) does to the model.
using CommandHandler = std::function<void(WORD notification)>;

// Each shows the model's state at once and follows it through the model's change hook.
CommandHandler BindTextBox(forms::TextBox& model, HWND edit);
CommandHandler BindComboBox(forms::ComboBox& model, HWND combo);
CommandHandler BindCheckBox(forms::CheckBox& model, HWND checkBox);

// Push buttons and the start picture: a click runs the model's Click event.
template <class Clickable>
CommandHandler BindClick(Clickable& model) {
  return [&model](WORD notification) {
    if (notification == BN_CLICKED) model.Click();  // STN_CLICKED has the same code
  };
}

}  // namespace kalvr
