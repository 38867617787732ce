// Group boxes: an engraved frame whose caption interrupts its top edge.
#include "view_group.h"

#include <FL/fl_draw.H>

namespace view {
namespace {

class FramedGroup : public Fl_Group {
 public:
  FramedGroup(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
    box(FL_NO_BOX);
    align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
  }

 protected:
  void draw() override {
    fl_font(labelfont(), labelsize());
    const int lineY = y() + fl_height() / 2;
    if (damage() & ~FL_DAMAGE_CHILD) {
      fl_push_clip(x(), y(), w(), h());
      fl_color(parent() ? parent()->color() : color());
      fl_rectf(x(), y(), w(), h());
      draw_box(FL_ENGRAVED_FRAME, x(), lineY, w(), h() - (lineY - y()), color());
      int textW = 0, textH = 0;
      const char* text = label() ? label() : "";
      fl_measure(text, textW, textH);
      if (textW > 0) {
        fl_color(parent() ? parent()->color() : color());
        fl_rectf(x() + 6, y(), textW + 4, textH);
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        fl_draw(text, x() + 8, y(), textW, textH, FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
      }
      fl_pop_clip();
    }
    draw_children();
  }
};

}  // namespace

GroupBoxBinding::GroupBoxBinding(ViewContext& context, forms::TGroupBox& groupBox, Origin origin)
    : Binding(context, groupBox),
      groupBox_(groupBox),
      group_(PlaceWidget<FramedGroup>(groupBox, origin)) {
  group_->end();
  Sync();
}

void GroupBoxBinding::Sync() {
  group_->copy_label(LiteralLabel(groupBox_.Caption()).c_str());
  ApplyLabelFont(*group_, groupBox_.Font());
  SyncEnabled(*group_, groupBox_);
  group_->redraw();
}

}  // namespace view
