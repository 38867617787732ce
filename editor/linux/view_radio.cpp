// Radio buttons bound to TRadioButton; the widget's check always mirrors the model's. Within a group
// the arrow keys move the check, and only the checked button is a stop of the Tab key, so Tab leaves
// the group as it does on the desktop.
#include "view_radio.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>

namespace view {
namespace {

// A round button that passes the arrow keys to the next enabled button of its group.
class GroupedRadio : public Fl_Round_Button {
 public:
  using Fl_Round_Button::Fl_Round_Button;

  int handle(int event) override {
    if (event == FL_KEYBOARD && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) {
      switch (Fl::event_key()) {
        case FL_Up:
        case FL_Left:
          MoveCheck(-1);
          return 1;
        case FL_Down:
        case FL_Right:
          MoveCheck(1);
          return 1;
        default:
          break;
      }
    }
    return Fl_Round_Button::handle(event);
  }

 private:
  // The next enabled button of the same parent, going round at the ends, takes the focus and the click.
  void MoveCheck(int step) {
    Fl_Group* group = parent();
    const int count = group->children();
    const int here = group->find(this);
    for (int k = 1; k < count; ++k) {
      auto* next = dynamic_cast<GroupedRadio*>(group->child(((here + step * k) % count + count) % count));
      if (!next || !next->active()) continue;
      next->do_callback();
      next->take_focus();
      return;
    }
  }
};

class RadioBinding : public Binding {
 public:
  RadioBinding(ViewContext& context, forms::TRadioButton& radio, Origin origin)
      : Binding(context, radio),
        radio_(radio),
        widget_(PlaceWidget<GroupedRadio>(radio, origin)) {
    widget_->type(FL_RADIO_BUTTON);
    widget_->callback(OnClick, this);
    Sync();
  }

  void Sync() override {
    widget_->copy_label(LiteralShortcutLabel(radio_.Caption()).c_str());
    ApplyLabelFont(*widget_, radio_.Font());
    SyncEnabled(*widget_, radio_);
    if ((widget_->value() != 0) != radio_.Checked()) widget_->value(radio_.Checked() ? 1 : 0);
    if (radio_.IsTabStop())
      widget_->set_visible_focus();
    else
      widget_->clear_visible_focus();
    widget_->redraw();
  }

 private:
  static void OnClick(Fl_Widget*, void* data) {
    auto* self = static_cast<RadioBinding*>(data);
    // Space on a button that is already checked reports a click that changes nothing.
    if (self->radio_.Checked()) return;
    self->Context().Run([self] { self->radio_.UserClick(); });
    // A clicked button was no Tab stop until now, so FLTK left the focus where it was.
    if (self->radio_.Checked()) self->widget_->take_focus();
  }

  forms::TRadioButton& radio_;
  GroupedRadio* widget_;
};

}  // namespace

std::unique_ptr<Binding> BindRadioButton(ViewContext& context, forms::TRadioButton& radio, Origin origin) {
  return std::make_unique<RadioBinding>(context, radio, origin);
}

}  // namespace view
