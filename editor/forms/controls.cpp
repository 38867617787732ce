// Behaviour of the controls: silent setters, user events, radio groups, spin box limits.
#include "controls.h"

#include <algorithm>
#include <cctype>

namespace forms {

void TLabel::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  Changed();
}

void TButton::Click() {
  if (Enabled() && OnClick) OnClick(this);
}

// ---- TComboBox

TComboBox::TComboBox(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), parent) {
  SetColor(TColor::clWindow);
}

bool TComboBox::SortsBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

int TComboBox::AddItem(const std::string& text) {
  auto at = items_.end();
  if (sorted_) at = std::upper_bound(items_.begin(), items_.end(), text, SortsBefore);
  const int index = static_cast<int>(at - items_.begin());
  items_.insert(at, text);
  if (itemIndex_ >= index) ++itemIndex_;
  Changed();
  return index;
}

void TComboBox::AssignItems(const TComboBox& other) {
  items_ = other.items_;
  if (sorted_) std::stable_sort(items_.begin(), items_.end(), SortsBefore);
  itemIndex_ = -1;
  Changed();
}

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) index = -1;
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  Changed();
}

std::string TComboBox::Text() const {
  return itemIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(itemIndex_)];
}

void TComboBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted_) {
    const std::string selected = Text();
    std::stable_sort(items_.begin(), items_.end(), SortsBefore);
    if (itemIndex_ >= 0) itemIndex_ = static_cast<int>(std::find(items_.begin(), items_.end(), selected) - items_.begin());
  }
  Changed();
}

void TComboBox::UserSelect(int index) {
  if (!Enabled() || index < 0 || index >= ItemCount() || index == itemIndex_) return;
  SetItemIndex(index);
  if (OnChange) OnChange(this);
}

// ---- TRadioButton

void TRadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  if (checked && Parent()) {
    for (TControl* sibling : Parent()->Controls()) {
      if (sibling == this) continue;
      if (auto* radio = dynamic_cast<TRadioButton*>(sibling)) radio->SetChecked(false);
    }
  }
  Changed();
  if (checked && OnClick) OnClick(this);
}

void TRadioButton::UserClick() {
  if (Enabled()) SetChecked(true);
}

bool TRadioButton::IsTabStop() const {
  if (checked_ || !Parent()) return true;
  for (const TControl* sibling : Parent()->Controls()) {
    const auto* other = dynamic_cast<const TRadioButton*>(sibling);
    if (other && other->Checked()) return false;
  }
  return true;
}

// ---- TSpinEdit

TSpinEdit::TSpinEdit(TComponent* owner, std::string name, TControl* parent)
    : TControl(owner, std::move(name), parent) {
  SetColor(TColor::clWindow);
}

void TSpinEdit::SetLimits(int minValue, int maxValue, int increment) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  increment_ = increment;
}

int TSpinEdit::Value() const { return StrToIntDef(text_, minValue_); }

void TSpinEdit::SetValue(int value) {
  value = std::clamp(value, minValue_, maxValue_);
  const std::string text = IntToStr(value);
  if (text_ == text) return;
  text_ = text;
  Changed();
}

void TSpinEdit::UserStepUp() {
  if (!Enabled()) return;
  SetValue(static_cast<int>(std::min<long long>(Value() + static_cast<long long>(increment_), maxValue_)));
  if (OnChange) OnChange(this);
}

void TSpinEdit::UserStepDown() {
  if (!Enabled()) return;
  SetValue(static_cast<int>(std::max<long long>(Value() - static_cast<long long>(increment_), minValue_)));
  if (OnChange) OnChange(this);
}

bool TSpinEdit::AcceptsTypedChar(char c) const {
  if (!editorEnabled_) return false;
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

void TSpinEdit::UserSetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed();
  if (OnChange) OnChange(this);
}

void TSpinEdit::FocusLost() {
  const int value = Value();
  if (value < minValue_ || value > maxValue_) SetValue(value);
}

// ---- TTabbedNotebook

TTabPage* TTabbedNotebook::AddPage(const std::string& caption) {
  TTabPage* page = Make<TTabPage>("", this);
  page->SetCaption(caption);
  pages_.push_back(page);
  return page;
}

void TTabbedNotebook::SetPageIndex(int index) {
  if (index < 0 || index >= PageCount() || index == pageIndex_) return;
  pageIndex_ = index;
  Changed();
}

// ---- Menus

TMenuItem::TMenuItem(TComponent* owner, std::string name, TMenuItem* parentItem, std::string caption)
    : TComponent(owner, std::move(name)), parentItem_(parentItem), caption_(std::move(caption)) {
  if (parentItem_) parentItem_->items_.push_back(this);
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

int TMenuItem::MenuIndex() const {
  if (!parentItem_) return -1;
  const auto& siblings = parentItem_->items_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TMenuItem::SetMenuIndex(int index) {
  if (!parentItem_) return;
  auto& siblings = parentItem_->items_;
  siblings.erase(siblings.begin() + MenuIndex());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  parentItem_->Changed();
}

void TMenuItem::Click() {
  if (enabled_ && !IsSeparator() && OnClick) OnClick(this);
}

// ---- TForm

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::Close() {
  closed_ = true;
  Changed();
}

}  // namespace forms
