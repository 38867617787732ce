// The message box is a small window of its own rather than fl_message, whose window cannot be reached
// to tell the window manager what it is: a modal dialog of the launcher's window, or, before that
// window exists, a modal window of its own; either without minimise or maximise.
#include "linux/fltk_message_boxes.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

#include "linux/literal_text.h"

namespace kalvr {
namespace {

constexpr int margin = 12;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int messageSize = 13;

// The launcher's window once it is shown; none before.
Fl_Window* LauncherWindow() {
  Fl_Window* oldest = nullptr;
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) oldest = w;
  return oldest;
}

// Set right after show(), in the same request stream as the map, so the window manager reads them
// when it first manages the box.
void MarkAsDialog(Fl_Window& box, Fl_Window* owner) {
  Display* display = fl_display;
  const Window xid = fl_xid(&box);
  if (owner) XSetTransientForHint(display, xid, fl_xid(owner));
  const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
  long type = static_cast<long>(atom("_NET_WM_WINDOW_TYPE_DIALOG"));
  XChangeProperty(display, xid, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&type), 1);
  long state = static_cast<long>(atom("_NET_WM_STATE_MODAL"));
  XChangeProperty(display, xid, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&state), 1);
  // Motif hints: functions and decorations given; move and close; border, title and window menu.
  const Atom motif = atom("_MOTIF_WM_HINTS");
  long hints[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
  XChangeProperty(display, xid, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

}  // namespace

void FltkMessageBoxes::MsgBox(const std::string& text, const std::string& title) {
  const std::string shown = LiteralText(text, LabelMarks);
  fl_font(FL_HELVETICA, messageSize);
  int textWidth = 0, textHeight = 0;
  fl_measure(shown.c_str(), textWidth, textHeight, 0);
  const int w = std::max(2 * margin + textWidth, 2 * margin + buttonWidth);
  const int h = 3 * margin + textHeight + buttonHeight;

  Fl_Group* const building = Fl_Group::current();
  Fl_Group::current(nullptr);
  Fl_Window box(w, h);
  box.copy_label(title.c_str());
  auto* message = new Fl_Box(margin, margin, textWidth, textHeight);
  message->copy_label(shown.c_str());
  message->labelsize(messageSize);
  message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  auto* ok = new Fl_Return_Button((w - buttonWidth) / 2, h - margin - buttonHeight, buttonWidth, buttonHeight, "OK");
  ok->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  box.end();
  Fl_Group::current(building);
  box.set_modal();
  box.size_range(w, h, w, h);
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_work_area(sx, sy, sw, sh);
  box.position(sx + (sw - w) / 2, sy + (sh - h) / 2);
  Fl_Window* owner = LauncherWindow();
  box.show();
  MarkAsDialog(box, owner);
  ok->take_focus();
  while (box.shown()) Fl::wait();
}

}  // namespace kalvr
