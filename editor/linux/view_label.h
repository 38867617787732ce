// Labels: a box that shows the label's caption in its own font and colours.
#pragma once

#include <FL/Fl_Group.H>

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

std::unique_ptr<Binding> BindLabel(ViewContext& context, forms::TLabel& label, Origin origin);

}  // namespace view
