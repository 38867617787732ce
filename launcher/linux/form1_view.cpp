// Builds Form1's window from the model's controls, in the model's order, so later ones lie on top.
#include "linux/form1_view.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include "linux/fonts.h"
#include "linux/pictures.h"

namespace kalvr {
namespace {

const Fl_Color blueGreen = fl_rgb_color(0, 192, 192);

template <typename Widget>
Widget* Place(const forms::Control& control, int dx = 0, int dy = 0) {
  const forms::Rect& r = control.Bounds();
  return new Widget(r.left + dx, r.top + dy, r.width, r.height);
}

}  // namespace

Form1View::Form1View(Form1& form) : form_(form) {
  const forms::Rect& r = form.Bounds();
  window_ = std::make_unique<Fl_Double_Window>(r.left, r.top, r.width, r.height);
  window_->copy_label(form.Caption().c_str());
  window_->size_range(r.width, r.height, r.width, r.height);  // fixed size, so no maximise button
  window_->icon(WindowIcon());
  window_->callback([](Fl_Widget*, void* data) {
    // Escape would close an FLTK window; the launcher's window closes only by its close box.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<Form1*>(data)->Close();
  }, &form);
  form.SetCloseHook([this] { window_->hide(); });

  const forms::Rect& p1 = form.Picture1.Bounds();
  auto* background = new PictureWidget(p1.left, p1.top, p1.width, p1.height, BackgroundPicture());
  BindPictureBox(form.Picture1, *background);

  AddLabel(form.Label1);
  AddComboBox(form.Combo1);
  AddLabel(form.Label2);
  AddComboBox(form.Combo2);
  AddLabel(form.Label3);
  AddTextBox(form.Text1);
  AddLabel(form.Label4);
  AddTextBox(form.Text2);
  AddLabel(form.Label5);
  AddComboBox(form.Combo3);
  AddLabel(form.Label6);
  AddTextBox(form.Text3);
  AddLabel(form.Label7);
  AddTextBox(form.Text4);
  AddLabel(form.Label8);
  AddTextBox(form.Text5);
  AddFlagBoxes();
  AddLabel(form.Label9);
  AddTextBox(form.Text6);

  auto* shape = Place<Fl_Box>(form.Shape1);
  shape->box(FL_BORDER_FRAME);
  shape->color(blueGreen);

  const forms::Rect& p2 = form.Picture2.Bounds();
  auto* start = new PictureWidget(p2.left, p2.top, p2.width, p2.height, StartPicture(), "START");
  start->labelfont(FL_HELVETICA_BOLD);
  start->labelsize(16);
  start->labelcolor(fl_rgb_color(255, 240, 200));
  start->tooltip("Start Quake II");
  BindPictureBox(form.Picture2, *start);

  AddCommandButton(form.Command2);
  AddCommandButton(form.Command1);
  window_->end();
}

Form1View::~Form1View() {
  // The model outlives the widgets; its hooks must not reach them.
  for (forms::Control* control : bound_) control->SetChangeHook(nullptr);
  form_.SetCloseHook(nullptr);
}

void Form1View::Show() { window_->show(); }

void Form1View::AddLabel(forms::Label& label) {
  auto* widget = Place<Fl_Box>(label);
  widget->box(FL_NO_BOX);
  widget->copy_label(label.Caption().c_str());
  widget->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  widget->labelfont(FL_HELVETICA_BOLD);
  widget->labelsize(TextSize);
  widget->labelcolor(blueGreen);
}

void Form1View::AddTextBox(forms::TextBox& text) {
  auto* widget = Place<Fl_Input>(text);
  widget->textsize(TextSize);
  BindTextBox(text, *widget);
  bound_.push_back(&text);
}

void Form1View::AddComboBox(forms::ComboBox& combo) {
  auto* widget = Place<Fl_Choice>(combo);
  widget->textsize(TextSize);
  widget->down_box(FL_BORDER_BOX);
  combos_.push_back(std::make_unique<ComboBinding>(combo, *widget));
  bound_.push_back(&combo);
}

void Form1View::AddFlagBoxes() {
  const forms::Rect& r = form_.Frame1.Bounds();
  auto* frame = new FrameGroup(r.left, r.top, r.width, r.height, form_.Frame1.Caption().c_str());
  frame->labelfont(FL_HELVETICA_BOLD);
  frame->labelsize(TextSize);
  frame->labelcolor(blueGreen);
  frame->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);  // the frame draws its caption into its top line
  for (forms::CheckBox* box : form_.FlagBoxes()) {
    auto* widget = Place<Fl_Check_Button>(*box, r.left, r.top);
    widget->copy_label(box->Caption().c_str());
    widget->box(FL_FLAT_BOX);
    widget->color(FL_BLACK);
    widget->labelcolor(FL_WHITE);
    widget->labelsize(TextSize);
    BindCheckBox(*box, *widget);
    bound_.push_back(box);
  }
  frame->end();
}

void Form1View::AddCommandButton(forms::CommandButton& button) {
  auto* widget = Place<Fl_Button>(button);
  widget->copy_label(button.Caption().c_str());
  widget->labelsize(TextSize);
  BindCommandButton(button, *widget);
}

}  // namespace kalvr
