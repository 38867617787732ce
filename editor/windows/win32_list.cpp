// Drop-down lists: a combo box that can only be picked from, showing the model's number of rows
// when open. The model hears of the user's final pick only: arrowing through the open list moves
// the combo box's own selection, and Escape or a click elsewhere puts the model's back.
#include <algorithm>
#include <vector>

#include "itemlists.h"
#include "windows/win32_controls.h"
#include "windows/win32_text.h"

namespace winview {

namespace {

class ListBinding : public Binding {
 public:
  ListBinding(WindowContext& context, forms::TComboBox& list, const Placement& at)
      : Binding(context, list),
        list_(list),
        window_(PlaceControl(*this, context, WC_COMBOBOXW, list, at.parent, at.origin,
                             CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | (at.startsGroup ? WS_GROUP : 0))) {
    Sync();
  }

  void Sync() override {
    if (items_ != list_.Items()) Fill();
    if (rows_ != list_.DropDownCount()) ShowRows(list_.DropDownCount());
    if (SendMessageW(window_, CB_GETCURSEL, 0, 0) != list_.ItemIndex()) {
      Quietly([&] { SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0); });
    }
    SyncEnabled(window_, list_);
  }

  void Command(WORD notification) override {
    if (Syncing()) return;
    switch (notification) {
      case CBN_SELENDOK:
        Pick();
        break;
      case CBN_SELCHANGE:
        // Inside the open list this is the user passing over an entry, not choosing it.
        if (!SendMessageW(window_, CB_GETDROPPEDSTATE, 0, 0)) Pick();
        break;
      case CBN_SELENDCANCEL:
        Quietly([&] { SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0); });
        break;
      default:
        break;
    }
  }

 private:
  void Pick() {
    const int picked = static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0));
    if (picked < 0 || picked == list_.ItemIndex()) return;
    Context().Run([this, picked] { list_.UserSelect(picked); });
  }

  void Fill() {
    items_ = list_.Items();
    Quietly([&] {
      SendMessageW(window_, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : items_) {
        const std::wstring text = Utf16(torvekmain::ShownEntryText(item));
        SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
      }
    });
    rows_ = -1;  // the height follows the number of entries
  }

  // The open list's height: common controls 6 count rows, the older ones take the window's height.
  void ShowRows(int rows) {
    rows_ = rows;
    SendMessageW(window_, CB_SETMINVISIBLE, static_cast<WPARAM>(rows), 0);
    const int shown = std::max(1, std::min(rows, static_cast<int>(items_.size())));
    const auto rowHeight = static_cast<int>(SendMessageW(window_, CB_GETITEMHEIGHT, 0, 0));
    RECT closed;
    GetWindowRect(window_, &closed);
    SetWindowPos(window_, nullptr, 0, 0, closed.right - closed.left,
                 closed.bottom - closed.top + shown * rowHeight + 2 * GetSystemMetrics(SM_CYBORDER),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  forms::TComboBox& list_;
  HWND window_;
  std::vector<std::string> items_;
  int rows_ = -1;
};

}  // namespace

std::unique_ptr<Binding> BindComboBox(WindowContext& context, forms::TComboBox& list, const Placement& at) {
  return std::make_unique<ListBinding>(context, list, at);
}

}  // namespace winview
