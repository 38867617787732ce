// Drop-down lists bound to TComboBox; the entries are set raw so "/" and "&" in them show as written.
#include "view_list.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <vector>

namespace view {

std::string ShownEntryText(const std::string& itemText) {
  std::string shown = itemText.substr(0, itemText.find('*'));
  shown.erase(shown.find_last_not_of(' ') + 1);
  return shown;
}

namespace {

class ListBinding : public Binding {
 public:
  ListBinding(ViewContext& context, forms::TComboBox& list, Origin origin)
      : Binding(context, list),
        list_(list),
        widget_(PlaceWidget<Fl_Choice>(list, origin)) {
    widget_->textfont(list.Font().Bold ? FL_HELVETICA_BOLD : FL_HELVETICA);
    widget_->textsize(list.Font().Height);
    widget_->down_box(FL_BORDER_BOX);
    widget_->callback(OnPick, this);
    Sync();
  }

  void Sync() override {
    if (items_ != list_.Items()) RebuildEntries();
    SyncEnabled(*widget_, list_);
    SyncColor(*widget_, list_.Color());
    if (widget_->value() != list_.ItemIndex()) widget_->value(list_.ItemIndex());
    widget_->redraw();
  }

 private:
  // Fl_Menu_::add() would read "/" as a submenu and "&" as a shortcut, so the entries are built directly.
  void RebuildEntries() {
    items_ = list_.Items();
    texts_.clear();
    for (const std::string& item : items_) texts_.push_back(LiteralShortcutLabel(ShownEntryText(item)));
    entries_.assign(texts_.size() + 1, Fl_Menu_Item{});
    for (std::size_t i = 0; i < texts_.size(); ++i) entries_[i].text = texts_[i].c_str();
    widget_->menu(entries_.data());
  }

  static void OnPick(Fl_Widget*, void* data) {
    auto* self = static_cast<ListBinding*>(data);
    const int picked = self->widget_->value();
    if (picked == self->list_.ItemIndex()) return;
    self->Context().Run([self, picked] { self->list_.UserSelect(picked); });
  }

  forms::TComboBox& list_;
  Fl_Choice* widget_;
  std::vector<std::string> items_;
  std::vector<std::string> texts_;
  std::vector<Fl_Menu_Item> entries_;
};

}  // namespace

std::unique_ptr<Binding> BindComboBox(ViewContext& context, forms::TComboBox& list, Origin origin) {
  return std::make_unique<ListBinding>(context, list, origin);
}

}  // namespace view
