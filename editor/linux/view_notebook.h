// The tabbed notebook: tabs in rows over a wizard that shows one page group at a time.
#pragma once

#include <FL/Fl_Group.H>

#include <vector>

#include "forms/controls.h"
#include "view_common.h"

class Fl_Wizard;

namespace view {

class TabButton;

class NotebookBinding : public Binding {
 public:
  // The notebook fills the given area, whatever place the model gives it.
  NotebookBinding(ViewContext& context, forms::TTabbedNotebook& notebook, int x, int y, int w, int h);
  void Sync() override;
  // The widget a page's controls go into, and where its client area starts.
  Fl_Group& PageGroup(int i) const { return *pages_.at(static_cast<std::size_t>(i)); }
  Origin PageOrigin(int i) const;
  // A tab asks for its page; also the keyboard's Left and Right on the front tab.
  void SelectPage(int index);

 private:
  void LayoutTabs();

  forms::TTabbedNotebook& notebook_;
  Fl_Group* strip_ = nullptr;
  Fl_Wizard* wizard_ = nullptr;
  std::vector<TabButton*> tabs_;
  std::vector<Fl_Group*> pages_;
};

}  // namespace view
