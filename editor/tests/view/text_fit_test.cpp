// Every text the editor's window shows whole fits its box, measured in the face the window draws it
// with. The texts, fonts and boxes come from walking the form itself, so a new control is measured too.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <fstream>
#include <string>
#include <vector>

#include "forms/application.h"
#include "itemlists.h"
#include "linux/view_dropdown.h"
#include "linux/view_fonts.h"
#include "torvekmain.h"

// Last: its macros (None, Bool) clash with GoogleTest's names.
#include <X11/Xlib.h>

namespace {

using namespace forms;

// What FLTK 1.3 keeps of a box for itself beside the text.
constexpr int kSpinArrows = 16;           // the spin box's arrow buttons
constexpr int kInputMargins = 9;          // an input's frame, text margins and cursor
constexpr int kRadioMark = 4;             // the round mark is as wide as the text is tall, 2 px either side
constexpr int kGroupCaptionInset = 8;     // the caption is set into the frame's top line, 8 px in

struct ShownText {
  std::string control;
  std::string text;
  TFont font;
  int roomW;
  int roomH;
};

void AddTexts(const TComponent& component, std::vector<ShownText>& out) {
  const auto* c = dynamic_cast<const TControl*>(&component);
  if (!c) return;
  const TFont& font = c->Font();
  const std::string& name = c->Name();
  const int w = c->Width(), h = c->Height();
  if (dynamic_cast<const TLabel*>(c)) {
    out.push_back({name, c->Caption(), font, w, h});
  } else if (dynamic_cast<const TButton*>(c)) {
    out.push_back({name, c->Caption(), font, w - Fl::box_dw(FL_UP_BOX), h - Fl::box_dh(FL_UP_BOX)});
  } else if (dynamic_cast<const TRadioButton*>(c)) {
    out.push_back({name, c->Caption(), font, w - font.Height - kRadioMark, h});
  } else if (dynamic_cast<const TGroupBox*>(c)) {
    out.push_back({name, c->Caption(), font, w - 2 * kGroupCaptionInset, h});
  } else if (const auto* list = dynamic_cast<const TComboBox*>(c)) {
    for (const std::string& item : list->Items())
      out.push_back(
          {name, torvekmain::ShownEntryText(item), font, view::DropDownList::TextRoom(w), h - Fl::box_dh(FL_DOWN_BOX)});
  } else if (const auto* spin = dynamic_cast<const TSpinEdit*>(c)) {
    for (int value : {spin->MinValue(), spin->MaxValue()})
      out.push_back({name, std::to_string(value), font, w - kSpinArrows - kInputMargins, h - Fl::box_dh(FL_DOWN_BOX)});
  }
}

class EditorTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XCloseDisplay(display);
    hasDisplay_ = true;
    view::UseFormFaces();
    fl_open_display();
  }
  void SetUp() override {
    if (!hasDisplay_) GTEST_SKIP() << "no X display to measure fonts on";
  }
  static inline bool hasDisplay_ = false;
};

bool FontFileMapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(file) != std::string::npos) return true;
  return false;
}

// The faces are chosen by name, so a name fontconfig does not know would quietly give another face.
TEST_F(EditorTexts, RegularAndBoldAreLiberationSans) {
  const struct {
    Fl_Font face;
    const char* file;
  } faces[] = {{FL_HELVETICA, "LiberationSans-Regular.ttf"}, {FL_HELVETICA_BOLD, "LiberationSans-Bold.ttf"}};
  for (const auto& face : faces) {
    fl_font(face.face, 17);
    fl_width("Suspension");
    EXPECT_TRUE(FontFileMapped(face.file)) << face.file << " is not the face drawn";
  }
}

TEST_F(EditorTexts, EveryTextFitsItsBox) {
  TApplication app(Services{});
  app.CreateForm(torvekmain::MainForm);
  std::vector<ShownText> texts;
  const torvekmain::TMainForm& form = *torvekmain::MainForm;
  for (int i = 0; i < form.ComponentCount(); ++i) AddTexts(*form.Components(i), texts);
  ASSERT_GT(texts.size(), 300u);  // labels, buttons, sizes and every entry of the fourteen lists

  for (const ShownText& shown : texts) {
    fl_font(view::FaceOf(shown.font), shown.font.Height);
    const double width = fl_width(shown.text.c_str());
    const std::string what = shown.control + ": \"" + shown.text + "\" is ";
    EXPECT_LE(width, shown.roomW) << what << width << " px wide, its box has " << shown.roomW;
    EXPECT_LE(fl_height(), shown.roomH) << what << fl_height() << " px high, its box has " << shown.roomH;
  }
}

}  // namespace
