// The window icon: a red car body with a window and two wheels, drawn pixel by pixel.
#include "view_icon.h"

#include <array>
#include <cstdint>

namespace view {
namespace {

constexpr int kSize = 32;
using Rgba = std::array<std::uint8_t, 4>;

Rgba PixelAt(int x, int y) {
  const auto inCircle = [&](int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
  if (inCircle(9, 22, 3) || inCircle(23, 22, 3)) return {40, 40, 40, 255};      // tyres
  if (inCircle(9, 22, 5) || inCircle(23, 22, 5)) return {20, 20, 20, 255};
  if (y >= 15 && y <= 21 && x >= 2 && x <= 29) return {200, 30, 30, 255};       // body
  if (y >= 9 && y < 15 && x >= 8 + (15 - y) / 2 && x <= 22 - (15 - y) / 2) {   // cabin
    const bool glass = y >= 10 && x >= 10 + (15 - y) / 2 && x <= 20 - (15 - y) / 2 && x != 15;
    return glass ? Rgba{150, 200, 240, 255} : Rgba{200, 30, 30, 255};
  }
  return {0, 0, 0, 0};
}

}  // namespace

std::unique_ptr<Fl_RGB_Image> MakeWindowIcon() {
  auto* pixels = new uchar[kSize * kSize * 4];
  uchar* at = pixels;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      for (std::uint8_t channel : PixelAt(x, y)) *at++ = channel;
  auto image = std::make_unique<Fl_RGB_Image>(pixels, kSize, kSize, 4);
  image->alloc_array = 1;  // the image frees the pixels
  return image;
}

}  // namespace view
