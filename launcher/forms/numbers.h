// The two number conversions of the launch line, after BASIC's Val and Str$.
#pragma once

#include <string>

namespace forms {

// The leading number of a text. Blanks, tabs and line feeds anywhere are
// skipped, so "1 5" gives 15; a text that does not begin with a number gives 0.
double Val(const std::string& text);

// Number text: a blank before values of 0 and more, "-" before negative ones;
// up to 15 significant digits, no trailing zeros, no zero before the point.
std::string Str(double value);

}  // namespace forms
