// Procedural pictures: dark rust plates for the background, a glowing plate for the start picture.
#include "painted_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalvr {
namespace {

struct Rgb {
  double r, g, b;
};

// Deterministic grain so the pictures look the same at every start.
double Grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xff) / 255.0;
}

template <class Pixel>
Picture Paint(int width, int height, Pixel pixel) {
  Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  std::uint8_t* p = picture.rgb.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb c = pixel(x, y);
      *p++ = static_cast<std::uint8_t>(std::clamp(c.r, 0.0, 255.0));
      *p++ = static_cast<std::uint8_t>(std::clamp(c.g, 0.0, 255.0));
      *p++ = static_cast<std::uint8_t>(std::clamp(c.b, 0.0, 255.0));
    }
  }
  return picture;
}

Rgb Background(int x, int y) {
  double shade = 0.55 + 0.45 * (1.0 - y / 96.0);
  double grain = 0.75 + 0.5 * Grain(x, y);
  Rgb c{58 * shade * grain, 30 * shade * grain, 22 * shade * grain};
  if (x == 0 || y == 0) c = {c.r * 0.35, c.g * 0.35, c.b * 0.35};
  if (x == 1 || y == 1) c = {c.r * 1.6, c.g * 1.6, c.b * 1.6};
  for (int rx : {6, 121}) {
    for (int ry : {6, 89}) {
      int dx = x - rx, dy = y - ry;
      if (dx * dx + dy * dy >= 7) continue;  // outside a rivet of radius 2.5
      double d = std::sqrt(dx * dx + dy * dy);
      c = {120 - 20 * d, 100 - 20 * d, 90 - 20 * d};
    }
  }
  return c;
}

Rgb Start(int x, int y) {
  double glow = 1.0 - std::fabs(y - 16.0) / 17.0;
  Rgb c{110 + 120 * glow, 25 + 70 * glow, 10 + 10 * glow};
  bool edge = x < 2 || y < 2 || x > 102 || y > 30;
  if (edge) c = (x < 2 || y < 2) ? Rgb{250, 190, 120} : Rgb{60, 10, 5};
  return c;
}

Rgb Icon(int x, int y) {
  double d = std::hypot(x - 15.5, y - 15.5);
  if (d > 15.5) return {0, 0, 0};
  if (d > 12.5) return {0, 192, 192};
  // A K: one upright and two arms.
  bool upright = x >= 9 && x <= 12 && y >= 7 && y <= 24;
  bool arm = std::abs((x - 12) - std::abs(y - 15.5)) <= 1.5 && x >= 12 && x <= 22 && y >= 7 && y <= 24;
  return upright || arm ? Rgb{230, 120, 40} : Rgb{50, 25, 18};
}

}  // namespace

Picture PaintBackgroundPlate() { return Paint(128, 96, Background); }

Picture PaintStartPicture() { return Paint(105, 33, Start); }

Picture PaintWindowIcon() { return Paint(32, 32, Icon); }

}  // namespace kalvr
