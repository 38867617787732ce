// Drop-down lists: pick-only lists bound to TComboBox.
#pragma once

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

std::unique_ptr<Binding> BindComboBox(ViewContext& context, forms::TComboBox& list, Origin origin);

// What an entry shows: its name, without the trailing blanks and the "*" tail that carries its code,
// which the list's width always kept out of sight.
std::string ShownEntryText(const std::string& itemText);

}  // namespace view
