// The message box. FLTK 1.3's fl_message cannot be centred on the screen nor keep its icon apart
// from later dialogs, so this is a small window of its own: icon, text, "OK".
#include "view_messages.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

#include "view_common.h"

namespace view {

std::string DisplayLines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\r') ++i;
  }
  return out;
}

namespace {

constexpr int kIconSize = 32;
constexpr int kMargin = 12;
constexpr int kButtonW = 75, kButtonH = 25;

// A round icon in the system's manner: a white cross on red for stop, a white "i" on blue for information.
class IconBox : public Fl_Box {
 public:
  IconBox(int x, int y, forms::TMsgIcon icon) : Fl_Box(x, y, kIconSize, kIconSize), icon_(icon) {}

 protected:
  void draw() override {
    const bool stop = icon_ == forms::TMsgIcon::Stop;
    fl_color(stop ? fl_rgb_color(200, 0, 0) : fl_rgb_color(0, 70, 200));
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    if (stop) {
      fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
      const int a = w() / 3;
      fl_line(x() + a, y() + a, x() + w() - a, y() + h() - a);
      fl_line(x() + w() - a, y() + a, x() + a, y() + h() - a);
      fl_line_style(0);
    } else {
      fl_font(FL_TIMES_BOLD, 24);
      fl_draw("i", x(), y(), w(), h(), FL_ALIGN_CENTER);
    }
  }

 private:
  forms::TMsgIcon icon_;
};

void CloseBox(Fl_Widget* widget, void*) { widget->window()->hide(); }

// The window the editor opened first: the main window, which the box belongs to.
Fl_Window* MainWindow() {
  Fl_Window* oldest = nullptr;
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) oldest = w;
  return oldest;
}

// Tells the window manager that the box is a modal dialog of the main window, which can be moved
// and closed but neither minimised nor maximised. Set right after show(), in the same request stream
// as the map, so the window manager reads them when it first manages the box.
void MarkAsDialog(Fl_Window& box, Fl_Window* owner) {
  Display* display = fl_display;
  const Window xid = fl_xid(&box);
  if (owner) XSetTransientForHint(display, xid, fl_xid(owner));
  const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
  long dialog = static_cast<long>(atom("_NET_WM_WINDOW_TYPE_DIALOG"));
  XChangeProperty(display, xid, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&dialog), 1);
  long modal = static_cast<long>(atom("_NET_WM_STATE_MODAL"));
  XChangeProperty(display, xid, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&modal), 1);
  // Motif hints: functions and decorations given, move and close only; border, title and window menu.
  const Atom motif = atom("_MOTIF_WM_HINTS");
  long hints[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
  XChangeProperty(display, xid, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

}  // namespace

void MessageBoxes::Show(const std::string& caption, const std::string& text, forms::TMsgIcon icon) {
  const std::string shown = LiteralLabel(DisplayLines(text));
  fl_font(FL_HELVETICA, 13);
  int textW = 0, textH = 0;
  fl_measure(shown.c_str(), textW, textH, 0);
  textH = std::max(textH, kIconSize);
  const int w = std::max(kMargin + kIconSize + kMargin + textW + kMargin, kButtonW + 2 * kMargin);
  const int h = kMargin + textH + kMargin + kButtonH + kMargin;

  Fl_Window box(w, h);
  box.copy_label(caption.c_str());
  new IconBox(kMargin, kMargin, icon);
  auto* message = new Fl_Box(2 * kMargin + kIconSize, kMargin, textW, textH);
  message->copy_label(shown.c_str());
  message->labelsize(13);
  message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  auto* ok = new Fl_Return_Button((w - kButtonW) / 2, h - kMargin - kButtonH, kButtonW, kButtonH, "OK");
  ok->callback(CloseBox);
  box.end();
  box.set_modal();
  box.size_range(w, h, w, h);
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_work_area(sx, sy, sw, sh);
  box.position(sx + (sw - w) / 2, sy + (sh - h) / 2);
  Fl_Window* owner = MainWindow();
  box.show();
  MarkAsDialog(box, owner);
  ok->take_focus();
  while (box.shown()) Fl::wait();
}

}  // namespace view
