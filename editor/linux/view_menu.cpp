// The menu bar: "&" letters open menus and choose items, as on the form; disabled items cannot be chosen.
#include "view_menu.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

#include <cctype>
#include <string>

namespace view {
namespace {

// The entries live in one array that the menu bar reads; bindings find theirs by index.
struct MenuEntries {
  std::vector<std::string> texts;
  std::vector<Fl_Menu_Item> items;
  std::vector<forms::TMenuItem*> models;  // parallel to items; nullptr for the end of a submenu
};

int AccessLetter(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&' && caption[i + 1] != '&') return std::tolower(static_cast<unsigned char>(caption[i + 1]));
    if (caption[i] == '&') ++i;
  }
  return 0;
}

// Separators are not entries of their own in FLTK: they mark the entry before them.
void AddEntries(MenuEntries& entries, const std::vector<forms::TMenuItem*>& items, bool topLevel) {
  for (forms::TMenuItem* item : items) {
    if (item->IsSeparator()) {
      if (!entries.items.empty()) entries.items.back().flags |= FL_MENU_DIVIDER;
      continue;
    }
    entries.texts.push_back(item->Caption());
    entries.models.push_back(item);
    entries.items.push_back(Fl_Menu_Item{});
    if (!item->Items().empty()) {
      entries.items.back().flags |= FL_SUBMENU;
      AddEntries(entries, item->Items(), false);
      entries.models.push_back(nullptr);
      entries.texts.emplace_back();
      entries.items.push_back(Fl_Menu_Item{});
    } else if (topLevel && AccessLetter(item->Caption())) {
      // FLTK opens submenus by Alt and their letter, but does not run a command on the bar that way.
      entries.items.back().shortcut_ = FL_ALT + AccessLetter(item->Caption());
    }
  }
}

class MenuItemBinding : public Binding {
 public:
  MenuItemBinding(ViewContext& context, forms::TMenuItem& item, Fl_Menu_Bar& bar, Fl_Menu_Item& entry)
      : Binding(context, item), item_(item), bar_(bar), entry_(entry) {
    entry_.callback(OnChoose, this);
    Sync();
  }

  void Sync() override {
    const bool wasActive = entry_.active() != 0;
    if (item_.Enabled() == wasActive) return;
    if (item_.Enabled())
      entry_.activate();
    else
      entry_.deactivate();
    bar_.redraw();
  }

 private:
  static void OnChoose(Fl_Widget*, void* data) {
    auto* self = static_cast<MenuItemBinding*>(data);
    self->Context().Run([self] { self->item_.Click(); });
  }

  forms::TMenuItem& item_;
  Fl_Menu_Bar& bar_;
  Fl_Menu_Item& entry_;
};

// The menu bar owns the entry array; it lives as long as the window.
class MenuBar : public Fl_Menu_Bar {
 public:
  MenuBar(int x, int y, int w, int h) : Fl_Menu_Bar(x, y, w, h) {}
  MenuEntries entries;
};

}  // namespace

void BindMainMenu(ViewContext& context, forms::TMainMenu& menu, int x, int y, int w, int h,
                  std::vector<std::unique_ptr<Binding>>& into) {
  auto* bar = new MenuBar(x, y, w, h);
  bar->textsize(13);
  MenuEntries& entries = bar->entries;
  AddEntries(entries, menu.Items(), true);
  entries.items.push_back(Fl_Menu_Item{});
  for (std::size_t i = 0; i < entries.models.size(); ++i)
    if (entries.models[i]) entries.items[i].text = entries.texts[i].c_str();
  bar->menu(entries.items.data());
  for (std::size_t i = 0; i < entries.models.size(); ++i) {
    if (entries.models[i])
      into.push_back(std::make_unique<MenuItemBinding>(context, *entries.models[i], *bar, entries.items[i]));
  }
}

}  // namespace view
