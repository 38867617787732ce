// Spin boxes: a text field with up and down arrows, bound to TSpinEdit.
#pragma once

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

std::unique_ptr<Binding> BindSpinEdit(ViewContext& context, forms::TSpinEdit& spin, Origin origin);

}  // namespace view
