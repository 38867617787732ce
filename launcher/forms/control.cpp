// Change notification shared by all controls.
#include "forms/control.h"

namespace forms {

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NotifyChange();
}

void Control::NotifyChange() const {
  if (changeHook_) changeHook_();
}

void CaptionedControl::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  NotifyChange();
}

}  // namespace forms
