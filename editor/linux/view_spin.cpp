// Spin boxes: arrows and arrow keys step within the limits, typing is filtered by the model,
// and where typing is off only the Delete key may still shorten the text.
#include "view_spin.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Repeat_Button.H>
#include <FL/fl_ask.H>

#include "view_fonts.h"

namespace view {
namespace {

constexpr int kArrowWidth = 16;

// The arrows never take the focus; a click on one leaves it in the text field.
class ArrowButton : public Fl_Repeat_Button {
 public:
  ArrowButton(int x, int y, int w, int h, const char* symbol) : Fl_Repeat_Button(x, y, w, h, symbol) {
    clear_visible_focus();
    labelsize(8);
  }
  int handle(int event) override { return event == FL_FOCUS ? 0 : Fl_Repeat_Button::handle(event); }
};

class SpinBinding;

class SpinInput : public Fl_Input {
 public:
  SpinInput(int x, int y, int w, int h, SpinBinding& owner) : Fl_Input(x, y, w, h), owner_(owner) {}
  int handle(int event) override;

 private:
  bool Refuses(int event) const;
  SpinBinding& owner_;
};

class SpinBinding : public Binding {
 public:
  SpinBinding(ViewContext& context, forms::TSpinEdit& spin, Origin origin)
      : Binding(context, spin), spin_(spin) {
    group_ = PlaceWidget<Fl_Group>(spin, origin);
    const int x = group_->x(), y = group_->y(), w = group_->w(), h = group_->h();
    input_ = new SpinInput(x, y, w - kArrowWidth, h, *this);
    input_->textfont(FaceOf(spin.Font()));
    input_->textsize(spin.Font().Height);
    input_->when(FL_WHEN_CHANGED);
    input_->callback(OnEdit, this);
    auto* up = new ArrowButton(x + w - kArrowWidth, y, kArrowWidth, h / 2, "@-28>");
    auto* down = new ArrowButton(x + w - kArrowWidth, y + h / 2, kArrowWidth, h - h / 2, "@-22>");
    up->callback(OnArrow, this);
    down->callback(OnArrow, this);
    up_ = up;
    group_->end();
    Sync();
  }

  void Sync() override {
    SyncEnabled(*group_, spin_);
    SyncColor(*input_, spin_.Color());
    if (spin_.Text() != input_->value()) input_->value(spin_.Text().c_str());
  }

  forms::TSpinEdit& Spin() const { return spin_; }
  void Step(bool up) {
    Context().Run([this, up] { up ? spin_.UserStepUp() : spin_.UserStepDown(); });
  }
  void LostFocus() {
    Context().Run([this] { spin_.FocusLost(); });
  }

 private:
  static void OnEdit(Fl_Widget*, void* data) {
    auto* self = static_cast<SpinBinding*>(data);
    const std::string text = self->input_->value();
    self->Context().Run([self, text] { self->spin_.UserSetText(text); });
  }
  static void OnArrow(Fl_Widget* arrow, void* data) {
    auto* self = static_cast<SpinBinding*>(data);
    if (Fl::focus() != self->input_) self->input_->take_focus();
    self->Step(arrow == self->up_);
  }

  forms::TSpinEdit& spin_;
  Fl_Group* group_ = nullptr;
  SpinInput* input_ = nullptr;
  Fl_Widget* up_ = nullptr;
};

// Where typing is off, every edit but Delete is refused: typed characters, backspace, cut, paste.
bool SpinInput::Refuses(int event) const {
  const bool typingOn = owner_.Spin().EditorEnabled();
  if (event == FL_PASTE) return !typingOn;
  if (event != FL_KEYBOARD) return false;
  const int key = Fl::event_key();
  const bool shift = Fl::event_state() & FL_SHIFT;
  if (Fl::event_state() & (FL_ALT | FL_META)) return false;
  // Copy and select-all stay; the other control letters edit the text.
  if (Fl::event_state() & FL_CTRL) return !typingOn && key >= 'a' && key <= 'z' && key != 'c' && key != 'a';
  if (key == FL_BackSpace) return !typingOn;
  if ((key == FL_Delete && shift) || (key == FL_Insert && shift)) return !typingOn;
  const char* text = Fl::event_text();
  if (Fl::event_length() == 1 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7F)
    return !owner_.Spin().AcceptsTypedChar(text[0]);
  return false;
}

int SpinInput::handle(int event) {
  if (event == FL_KEYBOARD && !(Fl::event_state() & (FL_ALT | FL_META | FL_CTRL))) {
    if (Fl::event_key() == FL_Up || Fl::event_key() == FL_Down) {
      owner_.Step(Fl::event_key() == FL_Up);
      return 1;
    }
  }
  if (Refuses(event)) {
    fl_beep();
    return 1;
  }
  const int handled = Fl_Input::handle(event);
  if (event == FL_UNFOCUS) owner_.LostFocus();
  return handled;
}

}  // namespace

std::unique_ptr<Binding> BindSpinEdit(ViewContext& context, forms::TSpinEdit& spin, Origin origin) {
  return std::make_unique<SpinBinding>(context, spin, origin);
}

}  // namespace view
