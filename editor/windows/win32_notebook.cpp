// Tabs of one width, so that a row holds the notebook's number of tabs and the rest wrap below it.
// Left ragged, the rows are not evened out: six tabs stand four and two.
#include "windows/win32_notebook.h"

#include <algorithm>
#include <stdexcept>

#include "windows/win32_text.h"

namespace winview {
namespace {

constexpr const wchar_t* PageClass = L"TorvekPage";
constexpr int TabHeight = 16;  // model pixels: the pages keep the height their controls need

// A page draws the button face and hands what its controls report to the window it lies in.
LRESULT CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return SendMessageW(GetParent(page), message, wParam, lParam);
    default:
      return DefWindowProcW(page, message, wParam, lParam);
  }
}

void RegisterPageClass(HINSTANCE instance) {
  WNDCLASSEXW pageClass{};
  if (GetClassInfoExW(instance, PageClass, &pageClass)) return;
  pageClass.cbSize = sizeof pageClass;
  pageClass.lpfnWndProc = PageProc;
  pageClass.hInstance = instance;
  pageClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  pageClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  pageClass.lpszClassName = PageClass;
  if (!RegisterClassExW(&pageClass)) throw std::runtime_error("the page window class could not be registered");
}

int TabsInFirstRow(HWND tabs) {
  const auto count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  RECT first{}, tab{};
  SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  int inRow = 0;
  for (int i = 0; i < count; ++i) {
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
    if (tab.top == first.top) ++inRow;
  }
  return inRow;
}

}  // namespace

NotebookBinding::NotebookBinding(WindowContext& context, forms::TTabbedNotebook& notebook, HWND parent)
    : Binding(context, notebook),
      notebook_(notebook),
      tabs_(PlaceControl(*this, context, WC_TABCONTROLW, notebook, parent, {},
                         WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS | TCS_MULTILINE | TCS_FIXEDWIDTH | TCS_RAGGEDRIGHT)) {
  RegisterPageClass(context.Instance());
  for (int i = 0; i < notebook.PageCount(); ++i) {
    std::wstring caption = Utf16(notebook.Page(i)->Caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(tabs_, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  // Tabs one width, the widest that lets a row hold the notebook's number of them: how much of its
  // width the tab control keeps for its border and its tabs' padding is the system's.
  RECT area;
  GetClientRect(tabs_, &area);
  const int perRow = std::min(std::max(1, notebook.TabsPerRow()), std::max(1, notebook.PageCount()));
  for (int width = area.right / perRow; width > 0; --width) {
    SendMessageW(tabs_, TCM_SETITEMSIZE, 0, MAKELPARAM(width, context.Scale(TabHeight)));
    if (TabsInFirstRow(tabs_) >= perRow) break;
  }

  SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  MapWindowPoints(tabs_, parent, reinterpret_cast<POINT*>(&area), 2);
  for (int i = 0; i < notebook.PageCount(); ++i) {
    HWND page = CreateWindowExW(WS_EX_CONTROLPARENT, PageClass, L"", WS_CHILD, area.left, area.top,
                                area.right - area.left, area.bottom - area.top, parent, nullptr, context.Instance(),
                                nullptr);
    if (!page) throw std::runtime_error("a page of the window could not be made");
    SetWindowPos(page, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pages_.push_back(page);
  }
  Sync();
}

void NotebookBinding::Sync() {
  const int current = notebook_.PageIndex();
  if (SendMessageW(tabs_, TCM_GETCURSEL, 0, 0) != current) {
    Quietly([&] { SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(current), 0); });
  }
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const bool front = static_cast<int>(i) == current;
    if ((IsWindowVisible(pages_[i]) != FALSE) != front) ShowWindow(pages_[i], front ? SW_SHOWNA : SW_HIDE);
  }
  SyncEnabled(tabs_, notebook_);
}

LRESULT NotebookBinding::Notify(const NMHDR& header) {
  if (header.code == TCN_SELCHANGE && !Syncing()) {
    const auto picked = static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0));
    Context().Run([this, picked] { notebook_.SetPageIndex(picked); });
  }
  return 0;
}

}  // namespace winview
