// Labels: bold captions in their colours, underlined where the form says, on their own background or the parent's.
#include "view_label.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

namespace view {
namespace {

constexpr Fl_Labeltype kUnderlinedLabel = FL_FREE_LABELTYPE;

void DrawUnderlined(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
  fl_font(label->font, label->size);
  fl_color(label->color);
  fl_draw(label->value, x, y, w, h, align, label->image);
  int textW = 0, textH = 0;
  fl_measure(label->value, textW, textH);
  // Labels sit at the top left of their box, so the first line's baseline is one font height down.
  const int baseline = y + fl_height() - fl_descent() + 1;
  fl_line(x, baseline, x + textW - 1, baseline);
}

void MeasureUnderlined(const Fl_Label* label, int& w, int& h) {
  fl_font(label->font, label->size);
  fl_measure(label->value, w, h);
}

Fl_Labeltype UnderlinedLabelType() {
  static const bool registered = [] {
    Fl::set_labeltype(kUnderlinedLabel, DrawUnderlined, MeasureUnderlined);
    return true;
  }();
  (void)registered;
  return kUnderlinedLabel;
}

// A caption box without FLTK's inner margin, so the text starts at the label's left edge.
class LabelBox : public Fl_Box {
 public:
  using Fl_Box::Fl_Box;

 protected:
  void draw() override {
    draw_box();
    draw_label(x(), y(), w(), h(), align());
  }
};

class LabelBinding : public Binding {
 public:
  LabelBinding(ViewContext& context, forms::TLabel& label, Origin origin)
      : Binding(context, label),
        label_(label),
        box_(PlaceWidget<LabelBox>(label, origin)) {
    box_->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    Sync();
  }

  void Sync() override {
    box_->copy_label(LiteralLabel(label_.Caption()).c_str());
    ApplyLabelFont(*box_, label_.Font());
    box_->labeltype(label_.Font().Underline ? UnderlinedLabelType() : FL_NORMAL_LABEL);
    box_->box(label_.ParentColor() ? FL_NO_BOX : FL_FLAT_BOX);
    SyncColor(*box_, label_.Color());
    SyncEnabled(*box_, label_);
    box_->redraw_label();
    box_->redraw();
  }

 private:
  forms::TLabel& label_;
  LabelBox* box_;
};

}  // namespace

std::unique_ptr<Binding> BindLabel(ViewContext& context, forms::TLabel& label, Origin origin) {
  return std::make_unique<LabelBinding>(context, label, origin);
}

}  // namespace view
