// The editor's window: built from the form model, kept in step with it, and run until the form closes.
#pragma once

#include <memory>
#include <vector>

#include "forms/controls.h"
#include "view_common.h"

class Fl_Group;
class Fl_Window;

namespace view {

class FormView : public ViewContext {
 public:
  explicit FormView(forms::TForm& form);
  ~FormView() override;

  // Shows the window centred on the screen and runs the event loop until the form has closed.
  int ShowAndRun();

  void Run(const std::function<void()>& userEvent) override;

 private:
  void BuildChildren(const forms::TControl& parent, Fl_Group& into, Origin origin);
  void BuildControl(forms::TControl& control, Origin origin);
  void SyncAll();

  forms::TForm& form_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  // Declared after the bindings, so the widgets go first.
  std::unique_ptr<Fl_Window> window_;
};

}  // namespace view
