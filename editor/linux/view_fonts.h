// The window's one typeface. Liberation Sans has the widths the form was laid out with; FLTK's own
// sans (DejaVu Sans on Debian) runs 12 to 15 % wider and pushes labels into the lists beside them.
#pragma once

#include <FL/Enumerations.H>

#include "forms/component.h"

namespace view {

// Before the first window: FLTK's sans faces, which every widget and dialog draws with, become
// Liberation Sans regular and bold. Where it is not installed fontconfig answers the same names with
// the default sans, so the window still opens, only wider.
void UseFormFaces();

// The face of a control's text. The form names one family throughout, so only boldness chooses.
Fl_Font FaceOf(const forms::TFont& font);

}  // namespace view
