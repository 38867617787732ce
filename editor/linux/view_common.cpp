// Colours, fonts, literal label texts and the observer subscription every binding shares.
#include "view_common.h"

#include <FL/Enumerations.H>

#include "view_fonts.h"

namespace view {

Binding::Binding(ViewContext& context, forms::TComponent& component) : context_(context), component_(component) {
  component_.SetObserver([this] { Sync(); });
}

Binding::~Binding() { component_.SetObserver(nullptr); }

Fl_Color ToFlColor(forms::TColor color) {
  switch (color) {
    case forms::TColor::clWindow:
      return FL_BACKGROUND2_COLOR;
    case forms::TColor::clBtnFace:
      return FL_BACKGROUND_COLOR;
    case forms::TColor::clWindowText:
    case forms::TColor::clBtnText:
      return FL_FOREGROUND_COLOR;
    default:
      break;
  }
  if (forms::IsSystemColor(color)) return FL_BACKGROUND_COLOR;
  const auto rgb = static_cast<std::uint32_t>(color);
  return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8), static_cast<uchar>(rgb));
}

void ApplyLabelFont(Fl_Widget& widget, const forms::TFont& font) {
  widget.labelfont(FaceOf(font));
  widget.labelsize(font.Height);
  widget.labelcolor(ToFlColor(font.Color));
}

void SyncEnabled(Fl_Widget& widget, const forms::TControl& control) {
  if (control.Enabled() == (widget.active() != 0)) return;
  if (control.Enabled())
    widget.activate();
  else
    widget.deactivate();
}

void SyncColor(Fl_Widget& widget, forms::TColor color) {
  const Fl_Color wanted = ToFlColor(color);
  if (widget.color() == wanted) return;
  widget.color(wanted);
  widget.redraw();
}

namespace {
std::string Doubled(const std::string& text, const std::string& specials) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (specials.find(c) != std::string::npos) out += c;
    out += c;
  }
  return out;
}
}  // namespace

std::string LiteralLabel(const std::string& text) { return Doubled(text, "@"); }

std::string LiteralShortcutLabel(const std::string& text) { return Doubled(text, "@&"); }

}  // namespace view
