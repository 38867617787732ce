// The launcher's own pictures, drawn in code: the background, the start picture and the window icon.
#pragma once

#include <FL/Fl_RGB_Image.H>

namespace kalvr {

// Each is made once and lives as long as the program.
// A 128 x 96 plate, repeated over the 512 x 384 background: a whole picture would cost
// over half a megabyte of memory and most of the start-up time.
const Fl_RGB_Image* BackgroundPicture();
const Fl_RGB_Image* StartPicture();       // 105 x 33
const Fl_RGB_Image* WindowIcon();         // 32 x 32

}  // namespace kalvr
