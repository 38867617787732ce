// Radio buttons: the siblings under one group widget form the group, as in the model.
#pragma once

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

std::unique_ptr<Binding> BindRadioButton(ViewContext& context, forms::TRadioButton& radio, Origin origin);

}  // namespace view
