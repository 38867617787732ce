// The closed drop-down box: a sunken field with the current entry and an arrow button at its right.
#include "view_dropdown.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>

#include "view_dropdown_popup.h"

namespace view {
namespace {

constexpr int kArrowWidth = 17;
constexpr int kTextMargin = 2;

}  // namespace

int NextEntryStartingWith(const std::vector<std::string>& entries, int from, char key) {
  const int count = static_cast<int>(entries.size());
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  for (int step = 1; step <= count; ++step) {
    const int i = ((from < 0 ? -1 : from) + step + count) % count;
    const std::string& text = entries[static_cast<std::size_t>(i)];
    if (!text.empty() && lower(text[0]) == lower(key)) return i;
  }
  return -1;
}

DropDownList::DropDownList(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
  box(FL_DOWN_BOX);
  color(FL_BACKGROUND2_COLOR);
  selection_color(FL_SELECTION_COLOR);
}

void DropDownList::SetEntries(std::vector<std::string> entries) {
  entries_ = std::move(entries);
  if (value_ >= static_cast<int>(entries_.size())) value_ = -1;
  redraw();
}

void DropDownList::SetValue(int index) {
  if (index < -1 || index >= static_cast<int>(entries_.size())) index = -1;
  if (index == value_) return;
  value_ = index;
  redraw();
}

void DropDownList::SetTextFont(Fl_Font font, int size) {
  textFont_ = font;
  textSize_ = size;
  redraw();
}

int DropDownList::TextRoom(int boxWidth) {
  return boxWidth - Fl::box_dw(FL_DOWN_BOX) - kArrowWidth - kTextMargin;
}

void DropDownList::draw() {
  draw_box(box(), color());
  const int bx = Fl::box_dx(box()), by = Fl::box_dy(box());
  const int innerH = h() - Fl::box_dh(box());
  const int arrowX = x() + w() - bx - kArrowWidth;
  draw_box(FL_UP_BOX, arrowX, y() + by, kArrowWidth, innerH, FL_BACKGROUND_COLOR);
  const Fl_Color ink = active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR);
  fl_color(ink);
  const int cx = arrowX + kArrowWidth / 2, cy = y() + by + innerH / 2;
  fl_polygon(cx - 4, cy - 2, cx + 4, cy - 2, cx, cy + 2);

  // Focused, the field shows its text on the selection colour, as desktop lists do.
  const int fieldX = x() + bx, fieldW = arrowX - fieldX;
  const bool focused = Fl::focus() == this && active_r();
  if (focused) {
    fl_color(selection_color());
    fl_rectf(fieldX + 1, y() + by + 1, fieldW - 2, innerH - 2);
  }
  if (value_ < 0) return;
  fl_push_clip(fieldX, y() + by, fieldW, innerH);
  fl_font(textFont_, textSize_);
  fl_color(focused ? fl_contrast(FL_FOREGROUND_COLOR, selection_color()) : ink);
  fl_draw(entries_[static_cast<std::size_t>(value_)].c_str(), fieldX + kTextMargin, y() + by, fieldW - kTextMargin,
          innerH, FL_ALIGN_LEFT, nullptr, 0);
  fl_pop_clip();
}

int DropDownList::handle(int event) {
  switch (event) {
    case FL_PUSH:
      if (Fl::visible_focus()) take_focus();
      Open();
      return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
      redraw();
      return 1;
    case FL_KEYBOARD:
      return StepByKey() ? 1 : 0;
    case FL_ENTER:
    case FL_LEAVE:
      return 1;
    default:
      return Fl_Widget::handle(event);
  }
}

// Keys of a closed list. Keys it does not take (Tab, Escape, the menu's Alt letters) go on.
bool DropDownList::StepByKey() {
  const int key = Fl::event_key();
  const int state = Fl::event_state();
  if (key == FL_F + 4 || ((state & FL_ALT) && (key == FL_Down || key == FL_Up))) {
    Open();
    return true;
  }
  if (state & (FL_CTRL | FL_ALT | FL_META)) return false;
  const int last = static_cast<int>(entries_.size()) - 1;
  switch (key) {
    case FL_Up:
      Pick(std::max(0, value_ - 1));
      return true;
    case FL_Down:
      Pick(std::min(last, value_ + 1));
      return true;
    case FL_Home:
      Pick(0);
      return true;
    case FL_End:
      Pick(last);
      return true;
    default:
      break;
  }
  const char* text = Fl::event_text();
  if (Fl::event_length() != 1 || static_cast<unsigned char>(text[0]) < 0x20 || text[0] == 0x7F) return false;
  Pick(NextEntryStartingWith(entries_, value_, text[0]));
  return true;
}

void DropDownList::Open() {
  if (entries_.empty()) return;
  const int chosen = ChooseInPopup(*this);
  // Ending the grab hands the keyboard focus back to the window's first control; it belongs here.
  take_focus();
  redraw();
  Pick(chosen);
}

void DropDownList::Pick(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size()) || index == value_) return;
  value_ = index;
  redraw();
  do_callback();
}

}  // namespace view
