// Binding of each kind of model control to its FLTK widget: the user's input goes in, model changes come out.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

#include "forms/controls.h"
#include "linux/widgets.h"

namespace kalvr {

void BindTextBox(forms::TextBox& model, Fl_Input& widget);
void BindCheckBox(forms::CheckBox& model, Fl_Check_Button& widget);
void BindCommandButton(forms::CommandButton& model, Fl_Button& widget);
void BindPictureBox(forms::PictureBox& model, PictureWidget& widget);

// A list's entries as menu items; it keeps their texts, which FLTK only points to.
class ComboBinding {
 public:
  ComboBinding(forms::ComboBox& model, Fl_Choice& widget);
  ComboBinding(const ComboBinding&) = delete;
  ComboBinding& operator=(const ComboBinding&) = delete;

 private:
  void Refresh();

  forms::ComboBox& model_;
  Fl_Choice& widget_;
  std::vector<std::string> labels_;
  std::vector<Fl_Menu_Item> items_;
};

}  // namespace kalvr
