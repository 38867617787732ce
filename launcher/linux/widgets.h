// The two widgets FLTK lacks for the launcher: a picture box and a captioned frame.
#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Widget.H>

namespace kalvr {

// Draws its picture at its top left corner; a press and release over it is a click.
class PictureWidget : public Fl_Widget {
 public:
  PictureWidget(int x, int y, int w, int h, const Fl_RGB_Image* picture, const char* caption = nullptr);
  int handle(int event) override;

 protected:
  void draw() override;

 private:
  const Fl_RGB_Image* picture_;
};

// A frame on a black ground with an etched line and its caption set into the top line.
class FrameGroup : public Fl_Group {
 public:
  FrameGroup(int x, int y, int w, int h, const char* caption);

 protected:
  void draw() override;
};

}  // namespace kalvr
