// The Load event and the end of a form.
#include "forms/form.h"

#include <exception>

namespace forms {

Form::Form(std::string name, std::string caption, Rect bounds, MessageBoxes& messageBoxes)
    : name_(std::move(name)), caption_(std::move(caption)), bounds_(bounds), messageBoxes_(messageBoxes) {}

void Form::Load() {
  if (!loadHandler_) return;
  try {
    loadHandler_();
  } catch (const std::exception& error) {
    MsgBox(error.what(), ErrorBoxTitle);
    Close();
  }
}

void Form::Close() {
  if (closed_) return;
  closed_ = true;
  if (closeHook_) closeHook_();
}

}  // namespace forms
