// The editor's window icon, drawn in code.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>

namespace view {

// A small car on a transparent ground, 32 x 32 RGBA.
std::unique_ptr<Fl_RGB_Image> MakeWindowIcon();

}  // namespace view
