// The kinds of control the launcher's form is made of.
#pragma once

#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

// Drawn with a transparent background over the picture it lies on.
class Label : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;
};

class Frame : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;
};

// A rectangle outline.
class Shape : public Control {
 public:
  using Control::Control;
};

class TextBox : public Control {
 public:
  TextBox(std::string name, Rect bounds, std::string text)
      : Control(std::move(name), bounds), text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

 private:
  std::string text_;
};

// A drop-down list without typing; each entry carries a number of its own.
class ComboBox : public Control {
 public:
  struct Item {
    std::string text;
    int data;
  };

  ComboBox(std::string name, Rect bounds, std::vector<Item> items = {})
      : Control(std::move(name), bounds), items_(std::move(items)) {}

  void AddItem(std::string text, int data = 0);
  const std::vector<Item>& Items() const { return items_; }
  int ListCount() const { return static_cast<int>(items_.size()); }

  // -1 while nothing is selected. Setting it runs no handler.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);

  // The selected entry's text and data; empty text and 0 while nothing is selected.
  std::string Text() const;
  int ItemData() const;

 private:
  std::vector<Item> items_;
  int listIndex_ = -1;
};

class CheckBox : public CaptionedControl, public ClickableControl {
 public:
  CheckBox(std::string name, Rect bounds, std::string caption, std::string tag, int value)
      : CaptionedControl(std::move(name), bounds, std::move(caption)), tag_(std::move(tag)), value_(value) {}

  // 1 when checked, 0 when not.
  int Value() const { return value_; }
  void SetValue(int value);

  const std::string& Tag() const { return tag_; }

  // The user's click or Space: the state flips first, then the Click event runs.
  void Click();

 private:
  std::string tag_;
  int value_;
};

class CommandButton : public CaptionedControl, public ClickableControl {
 public:
  using CaptionedControl::CaptionedControl;
  void Click() const { RaiseClick(); }
};

// Shows a picture; the view draws the picture named by the box.
class PictureBox : public Control, public ClickableControl {
 public:
  using Control::Control;
  void Click() const { RaiseClick(); }
};

}  // namespace forms
