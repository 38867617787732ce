// The editor's window icon, drawn in code so that every shell shows the same picture.
#pragma once

#include <cstdint>
#include <vector>

namespace torvekmain {

constexpr int WindowIconSize = 32;

// A small red car on a transparent ground, WindowIconSize pixels square: red, green, blue and alpha
// a pixel, rows from the top. Every pixel is either opaque or fully transparent.
std::vector<std::uint8_t> PaintWindowIcon();

}  // namespace torvekmain
