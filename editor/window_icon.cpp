// The car is drawn pixel by pixel: two tyres, a body and a cabin with its windows.
#include "window_icon.h"

#include <array>

namespace torvekmain {
namespace {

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

std::vector<std::uint8_t> PaintWindowIcon() {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(WindowIconSize * WindowIconSize * 4);
  for (int y = 0; y < WindowIconSize; ++y)
    for (int x = 0; x < WindowIconSize; ++x)
      for (std::uint8_t channel : PixelAt(x, y)) pixels.push_back(channel);
  return pixels;
}

}  // namespace torvekmain
