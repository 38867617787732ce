// FLTK reads the first character of a face name as its style ("B" bold), so "Liberation Sans:bold"
// would ask for the family "iberation Sans:bold" and quietly get DejaVu Sans regular.
#include "view_fonts.h"

#include <FL/Fl.H>

namespace view {

void UseFormFaces() {
  Fl::set_font(FL_HELVETICA, " Liberation Sans");
  Fl::set_font(FL_HELVETICA_BOLD, "BLiberation Sans");
}

Fl_Font FaceOf(const forms::TFont& font) { return font.Bold ? FL_HELVETICA_BOLD : FL_HELVETICA; }

}  // namespace view
