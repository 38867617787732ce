// The launcher's own pictures, drawn in code so that every shell shows the same ones.
#pragma once

#include <cstdint>
#include <vector>

namespace kalvr {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // red, green, blue a pixel; rows from the top
};

// A 128 x 96 rust plate with seams and rivets; the background picture repeats it.
Picture PaintBackgroundPlate();
// 105 x 33: a glowing plate, the start button's face.
Picture PaintStartPicture();
// 32 x 32: a K in a blue-green ring, in four colours only.
Picture PaintWindowIcon();

}  // namespace kalvr
