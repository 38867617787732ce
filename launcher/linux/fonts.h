// The launcher's one typeface and its one size for the window's texts.
#pragma once

namespace kalvr {

// Before the first window: FLTK's sans faces, which every widget and message box draws with, become
// Liberation Sans regular and bold. Where it is not installed fontconfig answers the same names with
// the default sans, so the launcher still starts.
void UseLiberationSans();

// The largest size at which every text the window shows whole fits its box; at 11 the disabled host
// name text, the longest, runs past its box.
constexpr int TextSize = 10;

}  // namespace kalvr
