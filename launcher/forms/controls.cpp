// State changes of the controls; none of them runs an event handler.
#include "forms/controls.h"

#include <stdexcept>

namespace forms {

void TextBox::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  NotifyChange();
}

void ComboBox::AddItem(std::string text, int data) {
  items_.push_back({std::move(text), data});
  NotifyChange();
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) {
    throw std::out_of_range(Name() + ": no list entry " + std::to_string(index));
  }
  if (listIndex_ == index) return;
  listIndex_ = index;
  NotifyChange();
}

std::string ComboBox::Text() const { return listIndex_ < 0 ? std::string() : items_[listIndex_].text; }

int ComboBox::ItemData() const { return listIndex_ < 0 ? 0 : items_[listIndex_].data; }

void CheckBox::SetValue(int value) {
  value = value ? 1 : 0;
  if (value_ == value) return;
  value_ = value;
  NotifyChange();
}

void CheckBox::Click() {
  SetValue(1 - value_);
  RaiseClick();
}

}  // namespace forms
