// The control kinds the editor's form is made of, with the behaviour its handlers rely on.
#pragma once

#include <string>
#include <vector>

#include "component.h"

namespace forms {

class TLabel : public TControl {
 public:
  using TControl::TControl;
  // A label without a colour of its own shows its parent's background.
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);

 private:
  bool parentColor_ = true;
};

class TGroupBox : public TControl {
 public:
  using TControl::TControl;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  TNotifyEvent OnClick;
  // The user clicked the button.
  void Click();
};

// Drop-down list the user can only pick from. Setting the index from code runs no handler.
class TComboBox : public TControl {
 public:
  TComboBox(TComponent* owner, std::string name, TControl* parent);

  const std::vector<std::string>& Items() const { return items_; }
  // Adds in place when sorted, else at the end; gives the new item's index.
  int AddItem(const std::string& text);
  // The list takes its own copy of the other's items.
  void AssignItems(const TComboBox& other);
  int ItemCount() const { return static_cast<int>(items_.size()); }

  int ItemIndex() const { return itemIndex_; }
  // An index outside the items selects nothing (-1).
  void SetItemIndex(int index);
  // The selected item's text; empty when nothing is selected.
  std::string Text() const;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }

  TNotifyEvent OnChange;
  // The user picked an entry: selects it and runs OnChange when the selection moved.
  void UserSelect(int index);

  // Sorted lists order whole texts without regard to case; digits come before letters.
  static bool SortsBefore(const std::string& a, const std::string& b);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  bool sorted_ = false;
  int dropDownCount_ = 8;
};

// Checking a button acts only when it was unchecked: its siblings under the same
// parent are unchecked, then OnClick runs. This holds from code and while disabled.
class TRadioButton : public TControl {
 public:
  using TControl::TControl;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  TNotifyEvent OnClick;
  // The user clicked the button; a disabled button ignores it.
  void UserClick();
  // Whether the Tab key stops at the button: the checked one of its group, or each while none is.
  bool IsTabStop() const;

 private:
  bool checked_ = false;
};

// Spin edit box: a text that should hold a whole number within MinValue..MaxValue.
class TSpinEdit : public TControl {
 public:
  TSpinEdit(TComponent* owner, std::string name, TControl* parent);

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  int Increment() const { return increment_; }
  void SetLimits(int minValue, int maxValue, int increment);
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool enabled) { editorEnabled_ = enabled; }

  // The text as a whole number, or MinValue when it is none; not clamped.
  int Value() const;
  // Clamped to the limits and shown as decimal text.
  void SetValue(int value);

  const std::string& Text() const { return text_; }

  // Runs after each of the user's edits: every arrow step, also one that stops at a limit, and
  // every change of the text. Setting the value from code never runs it.
  TNotifyEvent OnChange;

  // User input. Arrows (and arrow keys) step within the limits.
  void UserStepUp();
  void UserStepDown();
  // Whether a typed character may enter the text; the view beeps when not.
  bool AcceptsTypedChar(char c) const;
  // The user's edit of the text (typing, or Delete, which works even where typing is off).
  void UserSetText(const std::string& text);
  // On losing the focus a number outside the limits becomes the nearer limit.
  void FocusLost();

 private:
  std::string text_ = "0";
  int minValue_ = 0;
  int maxValue_ = 100;
  int increment_ = 1;
  bool editorEnabled_ = true;
};

// One page of a tabbed notebook; pages have no names and belong to the notebook.
class TTabPage : public TControl {
 public:
  using TControl::TControl;
};

class TTabbedNotebook : public TControl {
 public:
  using TControl::TControl;
  TTabPage* AddPage(const std::string& caption);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabPage* Page(int i) const { return pages_.at(static_cast<std::size_t>(i)); }
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int index);
  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int count) { tabsPerRow_ = count; }

 private:
  std::vector<TTabPage*> pages_;
  int pageIndex_ = 0;
  int tabsPerRow_ = 3;
};

// Menu item; "&" marks its access letter, "-" makes it a separator.
class TMenuItem : public TComponent {
 public:
  TMenuItem(TComponent* owner, std::string name, TMenuItem* parentItem, std::string caption);
  const std::string& Caption() const { return caption_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsSeparator() const { return caption_ == "-"; }
  TMenuItem* ParentItem() const { return parentItem_; }
  const std::vector<TMenuItem*>& Items() const { return items_; }
  // Position among the parent item's items; moving an item shifts the ones after it.
  int MenuIndex() const;
  void SetMenuIndex(int index);
  TNotifyEvent OnClick;
  // The user chose the item; a disabled item cannot be chosen.
  void Click();

 private:
  TMenuItem* parentItem_;
  std::vector<TMenuItem*> items_;
  std::string caption_;
  bool enabled_ = true;
};

// The menu bar: its top-level items are the items of an unnamed root.
class TMainMenu : public TComponent {
 public:
  using TComponent::TComponent;
  const std::vector<TMenuItem*>& Items() const { return items_; }
  void AddItem(TMenuItem* item) { items_.push_back(item); }

 private:
  std::vector<TMenuItem*> items_;
};

enum class TBorderStyle { bsSizeable, bsSingle };
enum class TPosition { poDesigned, poScreenCenter };

class TForm : public TControl {
 public:
  explicit TForm(std::string name) : TControl(nullptr, std::move(name), nullptr) {}

  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int width, int height) { SetBounds(0, 0, width, height); }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
  bool MaximizeBox() const { return maximizeBox_; }
  void SetMaximizeBox(bool box) { maximizeBox_ = box; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu) { menu_ = menu; }

  TNotifyEvent OnCreate;
  // Runs OnCreate once the form and all its components exist.
  void DoCreate();

  // Closing the main form ends the message loop.
  void Close();
  bool Closed() const { return closed_; }

 private:
  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  bool maximizeBox_ = true;
  TPosition position_ = TPosition::poDesigned;
  TMainMenu* menu_ = nullptr;
  bool closed_ = false;
};

}  // namespace forms
