// The menu bar, built from the form's main menu.
#pragma once

#include <memory>
#include <vector>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

// Builds the menu bar at the given place and binds each item; the bindings go into `into`.
void BindMainMenu(ViewContext& context, forms::TMainMenu& menu, int x, int y, int w, int h,
                  std::vector<std::unique_ptr<Binding>>& into);

}  // namespace view
