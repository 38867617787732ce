// FLTK reads the first character of a face name as its style ("B" bold); a fontconfig style such as
// "Liberation Sans:bold" would lose its first letter and quietly give DejaVu Sans regular.
#include "linux/fonts.h"

#include <FL/Fl.H>

namespace kalvr {

void UseLiberationSans() {
  Fl::set_font(FL_HELVETICA, " Liberation Sans");
  Fl::set_font(FL_HELVETICA_BOLD, "BLiberation Sans");
}

}  // namespace kalvr
