// Drop-down lists: pick-only lists bound to TComboBox.
#pragma once

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

std::unique_ptr<Binding> BindComboBox(ViewContext& context, forms::TComboBox& list, Origin origin);

}  // namespace view
