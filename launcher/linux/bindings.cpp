// Each binding uses the model control as the callback's data, and follows the model through its change hook.
#include "linux/bindings.h"

#include "linux/literal_text.h"

namespace kalvr {

void BindTextBox(forms::TextBox& model, Fl_Input& widget) {
  widget.value(model.Text().c_str());
  widget.position(0);  // show a long text from its start
  if (!model.Enabled()) widget.deactivate();
  widget.when(FL_WHEN_CHANGED);
  widget.callback([](Fl_Widget* w, void* data) {
    static_cast<forms::TextBox*>(data)->SetText(static_cast<Fl_Input*>(w)->value());
  }, &model);
  // Only a change from code is written back, so typing keeps its cursor.
  model.SetChangeHook([&model, &widget] {
    if (model.Text() != widget.value()) widget.value(model.Text().c_str());
    model.Enabled() ? widget.activate() : widget.deactivate();
  });
}

void BindCheckBox(forms::CheckBox& model, Fl_Check_Button& widget) {
  widget.value(model.Value());
  widget.callback([](Fl_Widget* w, void* data) {
    auto* box = static_cast<forms::CheckBox*>(data);
    // FLTK has flipped the button already; the model flips and then runs the Click event.
    if (static_cast<Fl_Check_Button*>(w)->value() != box->Value()) box->Click();
  }, &model);
  model.SetChangeHook([&model, &widget] { widget.value(model.Value()); });
}

void BindCommandButton(forms::CommandButton& model, Fl_Button& widget) {
  widget.callback([](Fl_Widget*, void* data) { static_cast<forms::CommandButton*>(data)->Click(); }, &model);
}

void BindPictureBox(forms::PictureBox& model, PictureWidget& widget) {
  widget.callback([](Fl_Widget*, void* data) { static_cast<forms::PictureBox*>(data)->Click(); }, &model);
}

ComboBinding::ComboBinding(forms::ComboBox& model, Fl_Choice& widget) : model_(model), widget_(widget) {
  widget.callback([](Fl_Widget* w, void* data) {
    static_cast<forms::ComboBox*>(data)->SetListIndex(static_cast<Fl_Choice*>(w)->value());
  }, &model);
  model.SetChangeHook([this] { Refresh(); });
  Refresh();
}

void ComboBinding::Refresh() {
  if (static_cast<int>(labels_.size()) != model_.ListCount()) {
    // Items are built by hand: Fl_Menu_::add would read '/' as a submenu.
    labels_.clear();
    for (const forms::ComboBox::Item& item : model_.Items()) labels_.push_back(LiteralText(item.text, EntryMarks));
    items_.assign(labels_.size() + 1, Fl_Menu_Item{});
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      items_[i].text = labels_[i].c_str();
      items_[i].labelsize_ = widget_.textsize();
    }
    widget_.menu(items_.data());
  }
  widget_.value(model_.ListIndex());
  widget_.redraw();
}

}  // namespace kalvr
