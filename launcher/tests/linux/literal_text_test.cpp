// Texts handed to FLTK keep every character the user typed or the file held.
#include <gtest/gtest.h>

#include "linux/literal_text.h"

namespace kalvr {
namespace {

TEST(LiteralTextTest, MarksAreDoubledAndNothingElseChanges) {
  // A failed start names the folder the user typed; "@" in it would end the shown text there.
  EXPECT_EQ(LiteralText("Quake II could not be started:\n/home/me/@games/quake2: No such file", LabelMarks),
            "Quake II could not be started:\n/home/me/@@games/quake2: No such file");
  EXPECT_EQ(LiteralText("a@@b@", LabelMarks), "a@@@@b@@");
  // In a message "&" is plain text; in a list entry it would underline the next letter.
  EXPECT_EQ(LiteralText("Tom & Jerry", LabelMarks), "Tom & Jerry");
  EXPECT_EQ(LiteralText("Tom & Jerry @ home", EntryMarks), "Tom && Jerry @@ home");
  EXPECT_EQ(LiteralText("", EntryMarks), "");
}

}  // namespace
}  // namespace kalvr
