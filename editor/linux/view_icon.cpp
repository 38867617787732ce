// The window icon: the editor's car picture as an FLTK image.
#include "view_icon.h"

#include <algorithm>

#include "window_icon.h"

namespace view {

std::unique_ptr<Fl_RGB_Image> MakeWindowIcon() {
  const std::vector<std::uint8_t> picture = torvekmain::PaintWindowIcon();
  auto* pixels = new uchar[picture.size()];
  std::copy(picture.begin(), picture.end(), pixels);
  constexpr int size = torvekmain::WindowIconSize;
  auto image = std::make_unique<Fl_RGB_Image>(pixels, size, size, 4);
  image->alloc_array = 1;  // the image frees the pixels
  return image;
}

}  // namespace view
