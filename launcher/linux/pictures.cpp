// The shared pictures as FLTK images.
#include "linux/pictures.h"

#include <algorithm>

#include "painted_pictures.h"

namespace kalvr {
namespace {

Fl_RGB_Image* ToImage(const Picture& picture) {
  auto* data = new uchar[picture.rgb.size()];
  std::copy(picture.rgb.begin(), picture.rgb.end(), data);
  auto* image = new Fl_RGB_Image(data, picture.width, picture.height, 3);
  image->alloc_array = 1;
  return image;
}

}  // namespace

const Fl_RGB_Image* BackgroundPicture() {
  static const Fl_RGB_Image* picture = ToImage(PaintBackgroundPlate());
  return picture;
}

const Fl_RGB_Image* StartPicture() {
  static const Fl_RGB_Image* picture = ToImage(PaintStartPicture());
  return picture;
}

const Fl_RGB_Image* WindowIcon() {
  static const Fl_RGB_Image* picture = ToImage(PaintWindowIcon());
  return picture;
}

}  // namespace kalvr
