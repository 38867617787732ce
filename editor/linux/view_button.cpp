// Push buttons bound to TButton.
#include "view_button.h"

#include <FL/Fl_Button.H>

namespace view {
namespace {

class ButtonBinding : public Binding {
 public:
  ButtonBinding(ViewContext& context, forms::TButton& button, Origin origin)
      : Binding(context, button),
        button_(button),
        widget_(PlaceWidget<Fl_Button>(button, origin)) {
    widget_->callback(OnPress, this);
    Sync();
  }

  void Sync() override {
    widget_->copy_label(LiteralShortcutLabel(button_.Caption()).c_str());
    ApplyLabelFont(*widget_, button_.Font());
    SyncEnabled(*widget_, button_);
    widget_->redraw();
  }

 private:
  static void OnPress(Fl_Widget*, void* data) {
    auto* self = static_cast<ButtonBinding*>(data);
    self->Context().Run([self] { self->button_.Click(); });
  }

  forms::TButton& button_;
  Fl_Button* widget_;
};

}  // namespace

std::unique_ptr<Binding> BindButton(ViewContext& context, forms::TButton& button, Origin origin) {
  return std::make_unique<ButtonBinding>(context, button, origin);
}

}  // namespace view
