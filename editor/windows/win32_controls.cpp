// Labels, group boxes, push buttons and radio buttons.
#include "windows/win32_controls.h"

#include "windows/win32_text.h"

namespace winview {
namespace {

DWORD GroupStyle(const Placement& at) { return at.startsGroup ? WS_GROUP : 0; }

void SyncText(HWND window, const std::string& text) {
  if (WindowText(window) != text) SetWindowTextW(window, Utf16(text).c_str());
}

// A caption in its font and colour, on its own background or its parent's.
class LabelBinding : public Binding {
 public:
  LabelBinding(WindowContext& context, forms::TLabel& label, const Placement& at)
      : Binding(context, label),
        label_(label),
        window_(PlaceControl(*this, context, WC_STATICW, label, at.parent, at.origin,
                             SS_LEFT | SS_NOPREFIX | GroupStyle(at))) {
    Sync();
  }

  void Sync() override {
    SyncText(window_, label_.Caption());
    HFONT font = Context().FontOf(label_.Font());
    const COLORREF ink = ColourOf(label_.Font().Color);
    const forms::TColor ground = label_.ParentColor() ? label_.Parent()->Color() : label_.Color();
    if (font != font_ || ink != ink_ || ground != ground_) {
      font_ = font;
      ink_ = ink;
      ground_ = ground;
      SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      InvalidateRect(window_, nullptr, TRUE);
    }
    SyncEnabled(window_, label_);
  }

  HBRUSH Colours(HDC dc) override {
    SetTextColor(dc, ink_);
    SetBkColor(dc, ColourOf(ground_));
    return Context().BrushOf(ground_);
  }

 private:
  forms::TLabel& label_;
  HWND window_;
  HFONT font_ = nullptr;
  COLORREF ink_ = 0;
  forms::TColor ground_ = forms::TColor::clBtnFace;
};

// The frame and caption only: the controls inside are the page's, placed from the box's corner.
class GroupBoxBinding : public Binding {
 public:
  GroupBoxBinding(WindowContext& context, forms::TGroupBox& groupBox, const Placement& at)
      : Binding(context, groupBox),
        groupBox_(groupBox),
        window_(PlaceControl(*this, context, WC_BUTTONW, groupBox, at.parent, at.origin,
                             BS_GROUPBOX | WS_GROUP, 0, Utf16(groupBox.Caption()).c_str())) {
    Sync();
  }

  void Sync() override {
    SyncText(window_, groupBox_.Caption());
    SyncEnabled(window_, groupBox_);
  }

 private:
  forms::TGroupBox& groupBox_;
  HWND window_;
};

class ButtonBinding : public Binding {
 public:
  ButtonBinding(WindowContext& context, forms::TButton& button, const Placement& at)
      : Binding(context, button),
        button_(button),
        window_(PlaceControl(*this, context, WC_BUTTONW, button, at.parent, at.origin,
                             BS_PUSHBUTTON | WS_TABSTOP | GroupStyle(at), 0, Utf16(button.Caption()).c_str())) {
    Sync();
  }

  void Sync() override {
    SyncText(window_, button_.Caption());
    SyncEnabled(window_, button_);
  }

  void Command(WORD notification) override {
    if (notification == BN_CLICKED) Context().Run([this] { button_.Click(); });
  }

 private:
  forms::TButton& button_;
  HWND window_;
};

// The button does not check itself: the model checks it and unchecks its siblings, then the
// buttons show that. The arrow keys move the focus within the group, and a button that gets the
// focus from the keyboard is clicked, so the check follows. Only the checked button of a group is
// a stop of the Tab key, so Tab leaves the group as it does on the desktop.
class RadioBinding : public Binding {
 public:
  RadioBinding(WindowContext& context, forms::TRadioButton& radio, const Placement& at)
      : Binding(context, radio),
        radio_(radio),
        window_(PlaceControl(*this, context, WC_BUTTONW, radio, at.parent, at.origin,
                             BS_RADIOBUTTON | BS_NOTIFY | GroupStyle(at), 0, Utf16(radio.Caption()).c_str())) {
    Sync();
  }

  void Sync() override {
    SyncText(window_, radio_.Caption());
    SyncEnabled(window_, radio_);
    const WPARAM check = radio_.Checked() ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(SendMessageW(window_, BM_GETCHECK, 0, 0)) != check) {
      Quietly([&] { SendMessageW(window_, BM_SETCHECK, check, 0); });
    }
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    const LONG_PTR wanted = radio_.IsTabStop() ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    if (wanted != style) SetWindowLongPtrW(window_, GWL_STYLE, wanted);
  }

  void Command(WORD notification) override {
    // A mouse button gives the focus before the click it may end in; Space or a click on a
    // checked button changes nothing.
    const bool mouse = GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
    const bool clicked = notification == BN_CLICKED || (notification == BN_SETFOCUS && !mouse);
    if (!clicked || Syncing() || radio_.Checked()) return;
    Context().Run([this] { radio_.UserClick(); });
  }

 private:
  forms::TRadioButton& radio_;
  HWND window_;
};

}  // namespace

std::unique_ptr<Binding> BindLabel(WindowContext& context, forms::TLabel& label, const Placement& at) {
  return std::make_unique<LabelBinding>(context, label, at);
}

std::unique_ptr<Binding> BindGroupBox(WindowContext& context, forms::TGroupBox& groupBox, const Placement& at) {
  return std::make_unique<GroupBoxBinding>(context, groupBox, at);
}

std::unique_ptr<Binding> BindButton(WindowContext& context, forms::TButton& button, const Placement& at) {
  return std::make_unique<ButtonBinding>(context, button, at);
}

std::unique_ptr<Binding> BindRadioButton(WindowContext& context, forms::TRadioButton& radio, const Placement& at) {
  return std::make_unique<RadioBinding>(context, radio, at);
}

}  // namespace winview
