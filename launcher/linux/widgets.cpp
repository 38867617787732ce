// Drawing and click handling of the picture box and the frame.
#include "linux/widgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace kalvr {

PictureWidget::PictureWidget(int x, int y, int w, int h, const Fl_RGB_Image* picture, const char* caption)
    : Fl_Widget(x, y, w, h), picture_(picture) {
  if (caption) copy_label(caption);
}

int PictureWidget::handle(int event) {
  switch (event) {
    case FL_PUSH:
      return 1;
    case FL_RELEASE:
      if (Fl::event_inside(this)) do_callback();
      return 1;
    default:
      return Fl_Widget::handle(event);
  }
}

void PictureWidget::draw() {
  fl_push_clip(x(), y(), w(), h());
  // A picture smaller than the widget is repeated over it.
  auto* picture = const_cast<Fl_RGB_Image*>(picture_);
  for (int ty = 0; ty < h(); ty += picture->h())
    for (int tx = 0; tx < w(); tx += picture->w()) picture->draw(x() + tx, y() + ty);
  fl_pop_clip();
  draw_label();
}

FrameGroup::FrameGroup(int x, int y, int w, int h, const char* caption) : Fl_Group(x, y, w, h) {
  copy_label(caption);
  box(FL_FLAT_BOX);
  color(FL_BLACK);
}

void FrameGroup::draw() {
  if (damage() & ~FL_DAMAGE_CHILD) {
    fl_rectf(x(), y(), w(), h(), color());
    fl_font(labelfont(), labelsize());
    int lineY = y() + labelsize() / 2;
    fl_color(FL_DARK3);
    fl_rect(x(), lineY, w() - 1, h() - (lineY - y()) - 1);
    fl_color(FL_LIGHT1);
    fl_rect(x() + 1, lineY + 1, w() - 1, h() - (lineY - y()) - 1);
    int textWidth = static_cast<int>(fl_width(label())) + 4;
    fl_rectf(x() + 6, y(), textWidth, labelsize() + 2, color());
    fl_color(labelcolor());
    fl_draw(label(), x() + 8, y() + labelsize() - fl_descent() + 1);
  }
  draw_children();
}

}  // namespace kalvr
