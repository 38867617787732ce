// The main window: a fixed-size window with the menu bar above the form's client area. It walks the
// form's control tree once, making one bound widget per control, and runs each user event through
// the application so that the model, not the widget, decides what happens.
#include "view.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include <algorithm>

#include "forms/application.h"
#include "view_button.h"
#include "view_group.h"
#include "view_icon.h"
#include "view_label.h"
#include "view_list.h"
#include "view_menu.h"
#include "view_notebook.h"
#include "view_radio.h"
#include "view_spin.h"

namespace view {
namespace {

constexpr int kMenuBarHeight = 25;

// The window shows the form's caption and hides once the form has closed.
class FormBinding : public Binding {
 public:
  FormBinding(ViewContext& context, forms::TForm& form, Fl_Window& window)
      : Binding(context, form), form_(form), window_(window) {
    Sync();
  }
  void Sync() override {
    if (!window_.label() || form_.Caption() != window_.label()) window_.copy_label(form_.Caption().c_str());
    if (form_.Closed()) window_.hide();
  }

 private:
  forms::TForm& form_;
  Fl_Window& window_;
};

// The close box closes the form; Escape, which FLTK sends here too, does nothing.
void OnWindowCallback(Fl_Widget*, void* data) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  auto* self = static_cast<FormView*>(data);
  auto* form = forms::Application->MainForm();
  self->Run([form] { form->Close(); });
}

}  // namespace

FormView::FormView(forms::TForm& form) : form_(form) {
  const int w = form.ClientWidth(), h = form.ClientHeight() + (form.Menu() ? kMenuBarHeight : 0);
  window_ = std::make_unique<Fl_Double_Window>(w, h);
  window_->callback(OnWindowCallback, this);
  window_->color(ToFlColor(form.Color()));
  if (forms::Application) window_->xclass(forms::Application->Title().c_str());
  const int top = form.Menu() ? kMenuBarHeight : 0;
  if (form.Menu()) BindMainMenu(*this, *form.Menu(), 0, 0, w, kMenuBarHeight, bindings_);
  BuildChildren(form, *window_, {0, top});
  window_->end();
  // A fixed size: no resizing, and window managers then offer no maximise button either.
  window_->size_range(w, h, w, h);
  bindings_.push_back(std::make_unique<FormBinding>(*this, form, *window_));
}

FormView::~FormView() = default;

void FormView::BuildChildren(const forms::TControl& parent, Fl_Group& into, Origin origin) {
  into.begin();  // new widgets go into the current group
  for (forms::TControl* control : parent.ControlsInTabOrder()) BuildControl(*control, origin);
  into.end();
}

void FormView::BuildControl(forms::TControl& control, Origin origin) {
  using namespace forms;
  if (auto* notebook = dynamic_cast<TTabbedNotebook*>(&control)) {
    // The notebook fills the client area.
    auto binding = std::make_unique<NotebookBinding>(*this, *notebook, origin.x, origin.y, form_.ClientWidth(),
                                                     form_.ClientHeight());
    for (int i = 0; i < notebook->PageCount(); ++i)
      BuildChildren(*notebook->Page(i), binding->PageGroup(i), binding->PageOrigin(i));
    bindings_.push_back(std::move(binding));
  } else if (auto* groupBox = dynamic_cast<TGroupBox*>(&control)) {
    auto binding = std::make_unique<GroupBoxBinding>(*this, *groupBox, origin);
    BuildChildren(*groupBox, binding->Group(), {binding->Group().x(), binding->Group().y()});
    bindings_.push_back(std::move(binding));
  } else if (auto* label = dynamic_cast<TLabel*>(&control)) {
    bindings_.push_back(BindLabel(*this, *label, origin));
  } else if (auto* button = dynamic_cast<TButton*>(&control)) {
    bindings_.push_back(BindButton(*this, *button, origin));
  } else if (auto* list = dynamic_cast<TComboBox*>(&control)) {
    bindings_.push_back(BindComboBox(*this, *list, origin));
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
    bindings_.push_back(BindRadioButton(*this, *radio, origin));
  } else if (auto* spin = dynamic_cast<TSpinEdit*>(&control)) {
    bindings_.push_back(BindSpinEdit(*this, *spin, origin));
  }
}

int FormView::ShowAndRun() {
  int x = 0, y = 0, w = 0, h = 0;
  Fl::screen_work_area(x, y, w, h);
  window_->position(x + (w - window_->w()) / 2, y + (h - window_->h()) / 2);
  const auto icon = MakeWindowIcon();
  window_->icon(icon.get());  // the window keeps a copy
  window_->show();
  if (!form_.Closed()) Fl::run();
  return 0;
}

void FormView::Run(const std::function<void()>& userEvent) {
  forms::Application->Dispatch(userEvent);
  // FLTK may have changed a widget the model kept as it was, e.g. a radio button's siblings.
  SyncAll();
  if (forms::Application->Terminated()) window_->hide();
}

void FormView::SyncAll() {
  for (auto& binding : bindings_) binding->Sync();
}

}  // namespace view
