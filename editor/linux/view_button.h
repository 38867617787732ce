// Push buttons: a click is the button's Click event.
#pragma once

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

std::unique_ptr<Binding> BindButton(ViewContext& context, forms::TButton& button, Origin origin);

}  // namespace view
