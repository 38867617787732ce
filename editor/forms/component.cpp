// Control state changes, each mirrored to the view.
#include "component.h"

#include <algorithm>

namespace forms {

TControl::TControl(TComponent* owner, std::string name, TControl* parent)
    : TComponent(owner, std::move(name)), parent_(parent) {
  if (parent_) parent_->controls_.push_back(this);
}

std::vector<TControl*> TControl::ControlsInTabOrder() const {
  std::vector<TControl*> ordered = controls_;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return ordered;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void TControl::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  Changed();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed();
}

}  // namespace forms
