// maps.lst is text in the system's code page: each line reaches the form converted to UTF-8.
#include <gtest/gtest.h>

#include "forms/line_input.h"
#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

// Latin-1 to UTF-8, standing in for a platform's code page.
std::string Latin1ToUtf8(const std::string& latin1) {
  std::string utf8;
  for (char c : latin1) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xc0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return utf8;
}

class SystemTextTest : public LauncherTest {
 protected:
  ~SystemTextTest() override { forms::SetSystemTextConversion(nullptr); }
};

TEST_F(SystemTextTest, MapNamesAndShownTextsArriveConverted) {
  forms::SetSystemTextConversion(Latin1ToUtf8);
  // 0xa0 is a blank in Latin-1 but no space to trim; 0x8d and 0x8a look like line ends in their low bits.
  LoadWith("ar\xe9na \"Ar\xe8ne \xa0\"\r\nx\x8d\x8a \"\xff\"\n");
  ASSERT_EQ(form.Combo2.ListCount(), 2);
  EXPECT_EQ(form.MapNames()[0], "ar\xc3\xa9na");
  EXPECT_EQ(form.Combo2.Items()[0].text, "Ar\xc3\xa8ne \xc2\xa0");
  EXPECT_EQ(form.MapNames()[1], "x\xc2\x8d\xc2\x8a");
  EXPECT_EQ(form.Combo2.Items()[1].text, "\xc3\xbf");

  form.LaunchGame();
  ASSERT_EQ(programs.started.size(), 1u);
  EXPECT_NE(programs.started[0].commandLine.find(" +map ar\xc3\xa9na +set"), std::string::npos);
}

TEST_F(SystemTextTest, WithoutAConversionBytesPassUnchanged) {
  LoadWith("ar\xe9na \"Ar\xe8ne\"\n");
  EXPECT_EQ(form.MapNames()[0], "ar\xe9na");
  EXPECT_EQ(form.Combo2.Items()[0].text, "Ar\xe8ne");
}

}  // namespace
}  // namespace kalvr::testing
