// Drop-down lists bound to TComboBox: the model's entries, selection and rows shown on a DropDownList.
#include "view_list.h"

#include "itemlists.h"
#include "view_dropdown.h"
#include "view_fonts.h"

namespace view {

namespace {

class ListBinding : public Binding {
 public:
  ListBinding(ViewContext& context, forms::TComboBox& list, Origin origin)
      : Binding(context, list), list_(list), widget_(PlaceWidget<DropDownList>(list, origin)) {
    widget_->SetTextFont(FaceOf(list.Font()), list.Font().Height);
    widget_->callback(OnPick, this);
    Sync();
  }

  void Sync() override {
    if (items_ != list_.Items()) {
      items_ = list_.Items();
      std::vector<std::string> shown;
      for (const std::string& item : items_) shown.push_back(torvekmain::ShownEntryText(item));
      widget_->SetEntries(std::move(shown));
    }
    widget_->SetRowsShown(list_.DropDownCount());
    SyncEnabled(*widget_, list_);
    SyncColor(*widget_, list_.Color());
    widget_->SetValue(list_.ItemIndex());
  }

 private:
  static void OnPick(Fl_Widget*, void* data) {
    auto* self = static_cast<ListBinding*>(data);
    const int picked = self->widget_->Value();
    if (picked == self->list_.ItemIndex()) return;
    self->Context().Run([self, picked] { self->list_.UserSelect(picked); });
  }

  forms::TComboBox& list_;
  DropDownList* widget_;
  std::vector<std::string> items_;
};

}  // namespace

std::unique_ptr<Binding> BindComboBox(ViewContext& context, forms::TComboBox& list, Origin origin) {
  return std::make_unique<ListBinding>(context, list, origin);
}

}  // namespace view
