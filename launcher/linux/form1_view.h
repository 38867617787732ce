// The FLTK window of Form1: every control at its place, in its colours, bound to the model.
#pragma once

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <vector>

#include "form1.h"
#include "linux/bindings.h"

namespace kalvr {

class Form1View {
 public:
  explicit Form1View(Form1& form);
  ~Form1View();
  Form1View(const Form1View&) = delete;
  Form1View& operator=(const Form1View&) = delete;

  void Show();

 private:
  void AddLabel(forms::Label& label);
  void AddTextBox(forms::TextBox& text);
  void AddComboBox(forms::ComboBox& combo);
  void AddFlagBoxes();
  void AddCommandButton(forms::CommandButton& button);

  Form1& form_;
  std::unique_ptr<Fl_Double_Window> window_;
  std::vector<std::unique_ptr<ComboBinding>> combos_;
  std::vector<forms::Control*> bound_;
};

}  // namespace kalvr
