// Radio buttons bound to TRadioButton; the widget's check always mirrors the model's.
#include "view_radio.h"

#include <FL/Fl_Round_Button.H>

namespace view {
namespace {

class RadioBinding : public Binding {
 public:
  RadioBinding(ViewContext& context, forms::TRadioButton& radio, Origin origin)
      : Binding(context, radio),
        radio_(radio),
        widget_(PlaceWidget<Fl_Round_Button>(radio, origin)) {
    widget_->type(FL_RADIO_BUTTON);
    widget_->callback(OnClick, this);
    Sync();
  }

  void Sync() override {
    widget_->copy_label(LiteralShortcutLabel(radio_.Caption()).c_str());
    ApplyLabelFont(*widget_, radio_.Font());
    SyncEnabled(*widget_, radio_);
    if ((widget_->value() != 0) != radio_.Checked()) widget_->value(radio_.Checked() ? 1 : 0);
    widget_->redraw();
  }

 private:
  static void OnClick(Fl_Widget*, void* data) {
    auto* self = static_cast<RadioBinding*>(data);
    // Space on a button that is already checked reports a click that changes nothing.
    if (self->radio_.Checked()) return;
    self->Context().Run([self] { self->radio_.UserClick(); });
  }

  forms::TRadioButton& radio_;
  Fl_Round_Button* widget_;
};

}  // namespace

std::unique_ptr<Binding> BindRadioButton(ViewContext& context, forms::TRadioButton& radio, Origin origin) {
  return std::make_unique<RadioBinding>(context, radio, origin);
}

}  // namespace view
