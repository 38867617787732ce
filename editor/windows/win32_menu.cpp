// Each item is found in its menu by its position, which is its place among the model item's siblings.
#include "windows/win32_menu.h"

#include <stdexcept>

#include "windows/win32_text.h"

namespace winview {
namespace {

class MenuItemBinding : public Binding {
 public:
  MenuItemBinding(WindowContext& context, forms::TMenuItem& item, HMENU menu, UINT position, HWND window)
      : Binding(context, item), item_(item), menu_(menu), position_(position), window_(window) {}

  void Sync() override {
    const UINT state = GetMenuState(menu_, position_, MF_BYPOSITION);
    if (((state & MF_GRAYED) == 0) == item_.Enabled()) return;
    EnableMenuItem(menu_, position_, MF_BYPOSITION | (item_.Enabled() ? MF_ENABLED : MF_GRAYED));
    if (window_) DrawMenuBar(window_);
  }

  void Command(WORD) override {
    Context().Run([this] { item_.Click(); });
  }

 private:
  forms::TMenuItem& item_;
  HMENU menu_;
  UINT position_;
  HWND window_;  // the window whose bar holds the item; none for items of a drop-down menu
};

// window: the window whose menu bar is menu; none for a drop-down menu.
void AddItems(WindowContext& context, HMENU menu, const std::vector<forms::TMenuItem*>& items, HWND window,
              std::vector<std::unique_ptr<Binding>>& into) {
  UINT position = 0;
  for (forms::TMenuItem* item : items) {
    const std::wstring caption = Utf16(item->Caption());
    if (item->IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      auto binding = std::make_unique<MenuItemBinding>(context, *item, menu, position, window);
      if (item->Items().empty()) {
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(context.ControlId(*binding)), caption.c_str());
      } else {
        HMENU dropDown = CreatePopupMenu();
        AddItems(context, dropDown, item->Items(), nullptr, into);
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(dropDown), caption.c_str());
      }
      binding->Sync();
      into.push_back(std::move(binding));
    }
    ++position;
  }
}

}  // namespace

HMENU BuildMainMenu(WindowContext& context, forms::TMainMenu& menu, HWND window,
                    std::vector<std::unique_ptr<Binding>>& into) {
  HMENU bar = CreateMenu();
  if (!bar) throw std::runtime_error("the menu bar could not be made");
  AddItems(context, bar, menu.Items(), window, into);
  return bar;
}

}  // namespace winview
