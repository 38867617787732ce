// Shared pieces of the view: the binding base, the event runner, colours, fonts and label text.
#pragma once

#include <functional>
#include <string>

#include <FL/Fl_Widget.H>

#include "forms/component.h"

namespace view {

// Runs a user event through the application and keeps the window in step afterwards.
class ViewContext {
 public:
  virtual ~ViewContext() = default;
  // The handler runs inside Application->Dispatch, so an uncaught error shows the error box.
  virtual void Run(const std::function<void()>& userEvent) = 0;
};

// One model component bound to its widget; Sync makes the widget show the model's state.
class Binding {
 public:
  Binding(ViewContext& context, forms::TComponent& component);
  virtual ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  virtual void Sync() = 0;

 protected:
  ViewContext& Context() const { return context_; }

 private:
  ViewContext& context_;
  forms::TComponent& component_;
};

// The places in the tree: FLTK coordinates are window-relative, the model's parent-relative.
struct Origin {
  int x = 0;
  int y = 0;
};

// A new widget at the control's place in its parent, which starts at origin.
template <class W>
W* PlaceWidget(const forms::TControl& control, Origin origin) {
  return new W(origin.x + control.Left(), origin.y + control.Top(), control.Width(), control.Height());
}

Fl_Color ToFlColor(forms::TColor color);

// Font face, size and colour of a control's text on its label.
void ApplyLabelFont(Fl_Widget& widget, const forms::TFont& font);
// Enabled state and background colour, shared by every control.
void SyncEnabled(Fl_Widget& widget, const forms::TControl& control);
void SyncColor(Fl_Widget& widget, forms::TColor color);

// Label text that FLTK shows literally: "@" would start a symbol.
std::string LiteralLabel(const std::string& text);
// Text of menu entries and buttons, shown literally: "&" would mark a shortcut, "@" a symbol.
std::string LiteralShortcutLabel(const std::string& text);

}  // namespace view
