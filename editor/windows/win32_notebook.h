// The tabbed notebook: a multi-line tab control with a page window over its display area for each
// page. The pages lie above the tab control, so they take the clicks and paint over its inside.
#pragma once

#include <vector>

#include "forms/controls.h"
#include "windows/win32_binding.h"

namespace winview {

class NotebookBinding : public Binding {
 public:
  // The tab control takes the notebook's place in the parent window.
  NotebookBinding(WindowContext& context, forms::TTabbedNotebook& notebook, HWND parent);

  // The window that holds a page's controls, at the page's origin.
  HWND Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  HWND TabControl() const { return tabs_; }

  void Sync() override;
  LRESULT Notify(const NMHDR& header) override;

 private:
  forms::TTabbedNotebook& notebook_;
  HWND tabs_;
  std::vector<HWND> pages_;
};

}  // namespace winview
