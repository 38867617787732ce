// The tabbed notebook. FLTK's Fl_Tabs has one row only, so the tabs are radio buttons drawn as tabs,
// laid out in rows of the notebook's TabsPerRow, with the selected tab's row next to the page.
#include "view_notebook.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Wizard.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace view {

namespace {
constexpr int kTabRowHeight = 18;
constexpr int kSelectedRise = 2;  // the selected tab stands taller than the others
constexpr int kPageInset = 2;     // the page frame's width
}  // namespace

class TabButton : public Fl_Button {
 public:
  TabButton(NotebookBinding& owner, int index) : Fl_Button(0, 0, 10, 10), owner_(owner), index_(index) {
    type(FL_RADIO_BUTTON);
    box(FL_NO_BOX);
    labelsize(13);
  }

  int handle(int event) override {
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Left || Fl::event_key() == FL_Right)) {
      owner_.SelectPage(index_ + (Fl::event_key() == FL_Left ? -1 : 1));
      return 1;
    }
    return Fl_Button::handle(event);
  }

 protected:
  void draw() override {
    const bool front = value() != 0;
    const int top = front ? y() : y() + kSelectedRise;
    const int left = front ? x() : x() + 1, right = front ? x() + w() - 1 : x() + w() - 2;
    fl_color(front ? FL_BACKGROUND_COLOR : fl_color_average(FL_BACKGROUND_COLOR, FL_DARK3, 0.8f));
    fl_rectf(left, top, right - left + 1, y() + h() - top);
    fl_color(FL_LIGHT3);
    fl_yxline(left, y() + h() - 1, top + 2, left + 2, top);
    fl_xyline(left + 2, top, right - 2);
    fl_color(FL_DARK2);
    fl_line(right - 2, top, right, top + 2, right, y() + h() - 1);
    draw_label(left + 2, top, right - left - 3, y() + h() - top);
    if (Fl::focus() == this) draw_focus(FL_NO_BOX, left + 3, top + 2, right - left - 6, y() + h() - top - 4);
  }

 private:
  NotebookBinding& owner_;
  int index_;
};

namespace {
void OnTab(Fl_Widget* widget, void* data) {
  auto* owner = static_cast<NotebookBinding*>(data);
  auto* strip = widget->parent();
  owner->SelectPage(strip->find(widget));
}
}  // namespace

NotebookBinding::NotebookBinding(ViewContext& context, forms::TTabbedNotebook& notebook, int x, int y, int w, int h)
    : Binding(context, notebook), notebook_(notebook) {
  const int perRow = std::max(1, notebook.TabsPerRow());
  const int rows = (notebook.PageCount() + perRow - 1) / perRow;
  const int stripH = rows * kTabRowHeight + kSelectedRise;
  // The tabs have a parent of their own, so they form a radio group apart from the pages' buttons.
  strip_ = new Fl_Group(x, y, w, stripH);
  for (int i = 0; i < notebook.PageCount(); ++i) {
    auto* tab = new TabButton(*this, i);
    tab->copy_label(LiteralShortcutLabel(notebook.Page(i)->Caption()).c_str());
    tab->callback(OnTab, this);
    tabs_.push_back(tab);
  }
  strip_->end();
  wizard_ = new Fl_Wizard(x, y + stripH, w, h - stripH);
  wizard_->box(FL_UP_BOX);
  for (int i = 0; i < notebook.PageCount(); ++i) {
    auto* page = new Fl_Group(x + kPageInset, y + stripH + kPageInset, w - 2 * kPageInset, h - stripH - 2 * kPageInset);
    page->box(FL_NO_BOX);
    page->color(ToFlColor(notebook.Page(i)->Color()));
    page->end();
    pages_.push_back(page);
  }
  wizard_->end();
  Sync();
}

Origin NotebookBinding::PageOrigin(int i) const { return {PageGroup(i).x(), PageGroup(i).y()}; }

void NotebookBinding::SelectPage(int index) {
  if (index < 0 || index >= notebook_.PageCount()) return;
  Context().Run([this, index] { notebook_.SetPageIndex(index); });
  tabs_.at(static_cast<std::size_t>(notebook_.PageIndex()))->take_focus();
}

void NotebookBinding::Sync() {
  const int current = notebook_.PageIndex();
  if (current < 0 || current >= static_cast<int>(pages_.size())) return;
  if (wizard_->value() != pages_[static_cast<std::size_t>(current)]) wizard_->value(pages_[static_cast<std::size_t>(current)]);
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const bool front = static_cast<int>(i) == current;
    tabs_[i]->value(front ? 1 : 0);
    // Like one tab control, the notebook is a single stop for the Tab key: its front tab.
    if (front)
      tabs_[i]->set_visible_focus();
    else
      tabs_[i]->clear_visible_focus();
  }
  LayoutTabs();
  SyncEnabled(*strip_, notebook_);
  strip_->redraw();
}

// Rows fill the width evenly; the row holding the selected tab moves next to the page.
void NotebookBinding::LayoutTabs() {
  const int perRow = std::max(1, notebook_.TabsPerRow());
  const int count = static_cast<int>(tabs_.size());
  const int rows = (count + perRow - 1) / perRow;
  const int frontRow = notebook_.PageIndex() / perRow;
  const int bottom = strip_->y() + strip_->h();
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow, column = i % perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    const int place = (row - frontRow + rows) % rows;  // 0 is next to the page
    const int left = strip_->x() + strip_->w() * column / inRow;
    const int right = strip_->x() + strip_->w() * (column + 1) / inRow;
    const int top = bottom - (place + 1) * kTabRowHeight - (place == 0 ? kSelectedRise : 0);
    tabs_[static_cast<std::size_t>(i)]->resize(left, top, right - left, bottom - place * kTabRowHeight - top);
  }
}

}  // namespace view
