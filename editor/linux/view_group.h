// Group boxes: a framed group with its caption on the frame; its radio buttons form one group.
#pragma once

#include <FL/Fl_Group.H>

#include <memory>

#include "forms/controls.h"
#include "view_common.h"

namespace view {

class GroupBoxBinding : public Binding {
 public:
  GroupBoxBinding(ViewContext& context, forms::TGroupBox& groupBox, Origin origin);
  void Sync() override;
  // The widget the group box's own controls go into.
  Fl_Group& Group() const { return *group_; }

 private:
  forms::TGroupBox& groupBox_;
  Fl_Group* group_;
};

}  // namespace view
