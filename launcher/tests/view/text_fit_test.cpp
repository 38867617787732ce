// Every text the launcher's window shows whole fits its widget, in the face and size the window draws
// it with, and one size up some text would not. The texts come from walking the window built from the
// form, so whatever the form adds is measured too.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../launcher_fixture.h"
#include "linux/fonts.h"
#include "linux/form1_view.h"
#include "linux/widgets.h"

// Last: its macros (None, Bool) clash with GoogleTest's names.
#include <X11/Xlib.h>

namespace kalvr::testing {
namespace {

// What FLTK 1.3 keeps of each widget for itself beside the text.
constexpr int kInputMargins = 9;      // an input's frame, text margins and cursor
constexpr int kChoiceArrowMax = 20;   // a choice's arrow button: square up to 20 px
constexpr int kEntryMargin = 3;       // a menu entry's text starts 3 px in
constexpr int kLabelMargins = 6;      // a left-aligned label inside its box keeps 3 px either side
constexpr int kMarkGap = 4;           // a check box's mark is as wide as the text is tall, 2 px either side
constexpr int kFrameCaptionInset = 8; // the frame's caption is set into its top line, 8 px in

struct ShownText {
  std::string text;
  Fl_Font font;
  int size;
  int roomW;
  int roomH;
};

void Collect(const Fl_Widget& widget, std::vector<ShownText>& out) {
  const int w = widget.w(), h = widget.h();
  const auto label = [&](int roomW, int roomH) {
    if (widget.label() && *widget.label())
      out.push_back({widget.label(), widget.labelfont(), widget.labelsize(), roomW, roomH});
  };
  if (const auto* input = dynamic_cast<const Fl_Input*>(&widget)) {
    const int roomH = h - Fl::box_dh(input->box());
    out.push_back({input->value(), input->textfont(), input->textsize(), w - kInputMargins, roomH});
  } else if (const auto* choice = dynamic_cast<const Fl_Choice*>(&widget)) {
    const int frame = Fl::box_dw(FL_DOWN_BOX);
    const int arrow = std::min(h - frame, kChoiceArrowMax);
    for (int i = 0; i < choice->size() - 1; ++i) {
      const Fl_Menu_Item& entry = choice->menu()[i];
      out.push_back({entry.label(), entry.labelfont(), entry.labelsize(), w - arrow - frame - kEntryMargin, h - frame});
    }
  } else if (dynamic_cast<const Fl_Check_Button*>(&widget)) {
    label(w - widget.labelsize() - kMarkGap, h);
  } else if (dynamic_cast<const Fl_Button*>(&widget)) {
    label(w - Fl::box_dw(widget.box()), h - Fl::box_dh(widget.box()));
  } else if (dynamic_cast<const FrameGroup*>(&widget)) {
    label(w - 2 * kFrameCaptionInset, h);
  } else if (dynamic_cast<const Fl_Box*>(&widget)) {
    label(w - kLabelMargins, h);
  }
  if (const auto* group = dynamic_cast<const Fl_Group*>(&widget))
    for (int i = 0; i < group->children(); ++i) Collect(*group->child(i), out);
}

class LauncherTexts : public LauncherTest {
 protected:
  static void SetUpTestSuite() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XCloseDisplay(display);
    hasDisplay_ = true;
    UseLiberationSans();
    fl_open_display();
  }
  void SetUp() override {
    if (!hasDisplay_) GTEST_SKIP() << "no X display to measure fonts on";
  }

  // The texts of the window as the user first sees it.
  std::vector<ShownText> WindowTexts() {
    LoadWith("arena1 \"Arena One\"\r\n");
    Form1View view(form);
    view.Show();
    std::vector<ShownText> texts;
    Collect(*Fl::first_window(), texts);
    return texts;
  }

  static inline bool hasDisplay_ = false;
};

bool Overflows(const ShownText& shown, int size, double* width) {
  fl_font(shown.font, size);
  *width = fl_width(shown.text.c_str());
  return *width > shown.roomW || fl_height() > shown.roomH;
}

TEST_F(LauncherTexts, RegularAndBoldAreLiberationSans) {
  const struct {
    Fl_Font face;
    const char* file;
  } faces[] = {{FL_HELVETICA, "LiberationSans-Regular.ttf"}, {FL_HELVETICA_BOLD, "LiberationSans-Bold.ttf"}};
  for (const auto& face : faces) {
    fl_font(face.face, TextSize);
    fl_width("Location of Quake II:");
    std::ifstream maps("/proc/self/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    EXPECT_NE(mapped.find(face.file), std::string::npos) << face.file << " is not the face drawn";
  }
}

TEST_F(LauncherTexts, EveryTextFitsItsBox) {
  const std::vector<ShownText> texts = WindowTexts();
  ASSERT_GT(texts.size(), 30u);  // labels, lists, text boxes, check boxes, buttons

  for (const ShownText& shown : texts) {
    double width = 0;
    EXPECT_FALSE(Overflows(shown, shown.size, &width))
        << "\"" << shown.text << "\" at " << shown.size << " px is " << width << " x " << fl_height()
        << ", its box has " << shown.roomW << " x " << shown.roomH;
  }
}

TEST_F(LauncherTexts, OneSizeUpSomeTextOverflows) {
  const std::vector<ShownText> texts = WindowTexts();
  double width = 0;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const ShownText& shown) {
    return shown.size == TextSize && Overflows(shown, TextSize + 1, &width);
  })) << "every text still fits at " << TextSize + 1 << " px: the window could use it";
}

}  // namespace
}  // namespace kalvr::testing
