// A drop-down list as on the desktop: a box showing the current entry that opens below itself to a
// list of a set number of rows, with a scroll bar for the rest. The closed box steps its selection by
// keys; every change the user makes runs the callback, a change from code never does.
#pragma once

#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

namespace view {

class DropDownList : public Fl_Widget {
 public:
  DropDownList(int x, int y, int w, int h);

  const std::vector<std::string>& Entries() const { return entries_; }
  void SetEntries(std::vector<std::string> entries);
  // The selected entry, -1 for none. Setting it runs no callback.
  int Value() const { return value_; }
  void SetValue(int index);
  // How many rows the open list shows; fewer entries show fewer rows.
  int RowsShown() const { return rowsShown_; }
  void SetRowsShown(int rows) { rowsShown_ = rows; }

  Fl_Font TextFont() const { return textFont_; }
  int TextSize() const { return textSize_; }
  void SetTextFont(Fl_Font font, int size);

  // Pixels of a closed box's width left for its entry's text.
  static int TextRoom(int boxWidth);

  int handle(int event) override;

 protected:
  void draw() override;

 private:
  bool StepByKey();
  void Open();
  // The user's choice: selects it and runs the callback when the selection moved.
  void Pick(int index);

  std::vector<std::string> entries_;
  int value_ = -1;
  int rowsShown_ = 8;
  Fl_Font textFont_ = FL_HELVETICA;
  int textSize_ = 13;
};

// The entry after `from` whose text starts with `key`, ignoring case, going round past the end;
// -1 when none does.
int NextEntryStartingWith(const std::vector<std::string>& entries, int from, char key);

}  // namespace view
