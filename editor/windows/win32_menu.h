// The menu bar, made from the model's main menu: "&" letters open menus and choose items, and a
// disabled item is greyed and cannot be chosen.
#pragma once

#include <memory>
#include <vector>

#include "forms/controls.h"
#include "windows/win32_binding.h"

namespace winview {

// The bar for window, with one binding for each item added to into.
HMENU BuildMainMenu(WindowContext& context, forms::TMainMenu& menu, HWND window,
                    std::vector<std::unique_ptr<Binding>>& into);

}  // namespace winview
