// fl_message keeps icon changes for later dialogs, so the icon is hidden before every call.
#include "linux/fltk_message_boxes.h"

#include <FL/fl_ask.H>
#include <FL/Fl_Widget.H>

#include "linux/literal_text.h"

namespace kalvr {

void FltkMessageBoxes::MsgBox(const std::string& text, const std::string& title) {
  fl_close = "OK";
  fl_message_hotspot(0);
  fl_message_title(title.c_str());
  fl_message_icon()->hide();
  fl_message("%s", LiteralText(text, LabelMarks).c_str());
}

}  // namespace kalvr
