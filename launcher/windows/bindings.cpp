// Only changes from code are written back to a control, so typing keeps its cursor and a list its scroll.
#include "windows/bindings.h"

#include <string>

#include "windows/windows_text.h"

namespace kalvr {
namespace {

std::string WindowText(HWND control) {
  std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
  return Utf8(text);
}

void Fill(HWND combo, const forms::ComboBox& model) {
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  for (const forms::ComboBox::Item& item : model.Items()) {
    std::wstring text = Utf16(item.text);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

}  // namespace

CommandHandler BindTextBox(forms::TextBox& model, HWND edit) {
  auto show = [&model, edit] {
    if (model.Text() != WindowText(edit)) SetWindowTextW(edit, Utf16(model.Text()).c_str());
    EnableWindow(edit, model.Enabled());
  };
  show();
  model.SetChangeHook(show);
  return [&model, edit](WORD notification) {
    if (notification == EN_CHANGE) model.SetText(WindowText(edit));
  };
}

CommandHandler BindComboBox(forms::ComboBox& model, HWND combo) {
  auto show = [&model, combo] {
    if (SendMessageW(combo, CB_GETCOUNT, 0, 0) != model.ListCount()) Fill(combo, model);
    SendMessageW(combo, CB_SETCURSEL, model.ListIndex(), 0);
    EnableWindow(combo, model.Enabled());
  };
  show();
  model.SetChangeHook(show);
  return [&model, combo](WORD notification) {
    if (notification == CBN_SELCHANGE) model.SetListIndex(static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
  };
}

CommandHandler BindCheckBox(forms::CheckBox& model, HWND checkBox) {
  // The box is not an automatic one: the model flips its state, then the box shows it.
  auto show = [&model, checkBox] {
    SendMessageW(checkBox, BM_SETCHECK, model.Value() ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableWindow(checkBox, model.Enabled());
  };
  show();
  model.SetChangeHook(show);
  return [&model](WORD notification) {
    if (notification == BN_CLICKED) model.Click();
  };
}

}  // namespace kalvr
