// The launcher's own pictures, drawn in code: the background, the start picture and the window icon.
#pragma once

#include <FL/Fl_RGB_Image.H>

namespace kalvr {

// Each is made once and lives as long as the program.
const Fl_RGB_Image* BackgroundPicture();  // 512 x 384
const Fl_RGB_Image* StartPicture();       // 105 x 33
const Fl_RGB_Image* WindowIcon();         // 32 x 32

}  // namespace kalvr
