// The open list of a drop-down box: a borderless window below the box that holds the pointer and
// the keyboard until the user picks an entry or leaves it.
#pragma once

namespace view {

class DropDownList;

// Shows the list's entries, the current one highlighted and in view. Gives the index the user picked
// by a click or Return, or -1 after Escape or a click outside.
int ChooseInPopup(const DropDownList& list);

}  // namespace view
