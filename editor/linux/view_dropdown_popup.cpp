// The open list: FLTK's hold browser in an override-redirect window. While it is open it has the grab,
// so every click and key comes here first; a press outside it closes it.
#include "view_dropdown_popup.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>

#include <algorithm>

#include "view_dropdown.h"

namespace view {
namespace {

constexpr int kBorder = 1;

// The browser, with what this list needs from its protected side.
class Rows : public Fl_Hold_Browser {
 public:
  Rows(int x, int y, int w, int h) : Fl_Hold_Browser(x, y, w, h) {
    format_char(0);  // entries are plain text: a leading "@" is no formatting code
    box(FL_FLAT_BOX);
    color(FL_BACKGROUND2_COLOR);
    has_scrollbar(VERTICAL);
  }
  int RowHeight() const { return item_first() ? item_height(item_first()) : textsize(); }
  int WidestRow() const {
    int widest = 0;
    for (void* item = item_first(); item; item = item_next(item)) widest = std::max(widest, item_width(item));
    return widest;
  }
  // The entry under the pointer; -1 over the scroll bar or outside the rows.
  int RowAtPointer() {
    if (!Fl::event_inside(this) || (scrollbar.visible() && Fl::event_inside(&scrollbar))) return -1;
    void* item = find_item(Fl::event_y());
    return item ? lineno(item) - 1 : -1;
  }
};

class Popup : public Fl_Double_Window {
 public:
  explicit Popup(const DropDownList& list) : Fl_Double_Window(1, 1), entries_(list.Entries()) {
    const int count = static_cast<int>(entries_.size());
    shown_ = std::clamp(list.RowsShown(), 1, std::max(1, count));
    rows_ = new Rows(kBorder, kBorder, 1, 1);
    rows_->textfont(list.TextFont());
    rows_->textsize(list.TextSize());
    for (const std::string& entry : entries_) rows_->add(entry.c_str());
    end();
    box(FL_BORDER_BOX);
    set_override();
    Place(list);
    Highlight(list.Value());
    if (list.Value() >= 0) rows_->topline(list.Value() + 1);
  }

  int Run() {
    show();
    Fl::grab(this);
    while (shown()) Fl::wait();
    Fl::grab(nullptr);
    return chosen_;
  }

  int handle(int event) override;

 private:
  // Below the box and at least as wide; above it where the screen ends first.
  void Place(const DropDownList& list) {
    const int scrollW = shown_ < static_cast<int>(entries_.size()) ? Fl::scrollbar_size() : 0;
    const int W = std::max(list.w(), rows_->WidestRow() + scrollW + 2 * kBorder);
    const int H = shown_ * rows_->RowHeight() + 2 * kBorder;
    const Fl_Window* top = list.window();
    int X = top->x_root() + list.x(), Y = top->y_root() + list.y() + list.h();
    int sx = 0, sy = 0, sw = 0, sh = 0;
    Fl::screen_xywh(sx, sy, sw, sh, X, Y);
    if (Y + H > sy + sh) Y = top->y_root() + list.y() - H;
    X = std::max(sx, std::min(X, sx + sw - W));
    resize(X, Y, W, H);
    rows_->resize(kBorder, kBorder, W - 2 * kBorder, H - 2 * kBorder);
  }

  void Highlight(int row) {
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    rows_->value(row + 1);
    rows_->make_visible(row + 1);
  }
  int Current() const { return rows_->value() - 1; }
  void Finish(int row) {
    chosen_ = row;
    hide();
  }
  void Key();

  const std::vector<std::string>& entries_;
  Rows* rows_ = nullptr;
  int shown_ = 1;
  int chosen_ = -1;
  bool onScrollbar_ = false;
};

int Popup::handle(int event) {
  switch (event) {
    case FL_PUSH:
      if (Fl::event_x() < 0 || Fl::event_y() < 0 || Fl::event_x() >= w() || Fl::event_y() >= h()) {
        Finish(-1);
        return 1;
      }
      onScrollbar_ = rows_->scrollbar.visible() && Fl::event_inside(&rows_->scrollbar);
      if (onScrollbar_) return rows_->scrollbar.handle(event);
      Highlight(rows_->RowAtPointer());
      return 1;
    case FL_DRAG:
    case FL_MOVE:
      if (onScrollbar_) return rows_->scrollbar.handle(event);
      Highlight(rows_->RowAtPointer());
      return 1;
    case FL_RELEASE:
      if (onScrollbar_) {
        onScrollbar_ = false;
        return rows_->scrollbar.handle(event);
      }
      // The release of the press that opened the list lands on the box, outside the rows.
      if (rows_->RowAtPointer() >= 0) Finish(rows_->RowAtPointer());
      return 1;
    case FL_MOUSEWHEEL:
      return rows_->handle(event);
    case FL_KEYBOARD:
      Key();
      return 1;
    case FL_SHORTCUT:
      return 1;  // the window below takes no keys while the list is open
    default:
      return Fl_Double_Window::handle(event);
  }
}

void Popup::Key() {
  const int key = Fl::event_key();
  const int state = Fl::event_state();
  const int last = static_cast<int>(entries_.size()) - 1;
  const int current = Current();
  if (key == FL_Escape) return Finish(-1);
  const bool toggle = key == FL_F + 4 || ((state & FL_ALT) && (key == FL_Up || key == FL_Down));
  if (key == FL_Enter || key == FL_KP_Enter || toggle) return Finish(current);
  if (state & (FL_CTRL | FL_ALT | FL_META)) return;
  switch (key) {
    case FL_Up:
      return Highlight(std::max(0, current - 1));
    case FL_Down:
      return Highlight(std::min(last, current + 1));
    case FL_Page_Up:
      return Highlight(std::max(0, current - (shown_ - 1)));
    case FL_Page_Down:
      return Highlight(std::min(last, current + (shown_ - 1)));
    case FL_Home:
      return Highlight(0);
    case FL_End:
      return Highlight(last);
    default:
      break;
  }
  const char* text = Fl::event_text();
  if (Fl::event_length() == 1 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7F)
    Highlight(NextEntryStartingWith(entries_, current, text[0]));
}

}  // namespace

int ChooseInPopup(const DropDownList& list) {
  // A window of its own, not a child of a group that happens to be open.
  Fl_Group* const building = Fl_Group::current();
  Fl_Group::current(nullptr);
  Popup popup(list);
  Fl_Group::current(building);
  return popup.Run();
}

}  // namespace view
