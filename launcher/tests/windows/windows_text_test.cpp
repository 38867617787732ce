// Text at the Windows calls: UTF-8 and UTF-16 both ways, and 8-bit code pages into UTF-8.
#include <gtest/gtest.h>

#include "windows/windows_text.h"

namespace kalvr {
namespace {

TEST(WindowsTextTest, Utf8AndUtf16RoundTrip) {
  // A blank, a Latin letter, the euro sign and a letter beyond the 16-bit range.
  const std::string utf8 = "Z:\\quake 2\\\xc3\xb6\xe2\x82\xac\xf0\x9d\x84\x9e";
  const std::wstring utf16 = L"Z:\\quake 2\\\x00f6\x20ac\xd834\xdd1e";
  EXPECT_EQ(Utf16(utf8), utf16);
  EXPECT_EQ(Utf8(utf16), utf8);
  EXPECT_EQ(Utf16(""), L"");
  EXPECT_EQ(Utf8(L""), "");
  EXPECT_EQ(Utf16(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));
}

struct CodePageCase {
  unsigned codePage;
  std::string text;
  std::string utf8;
};

std::ostream& operator<<(std::ostream& out, const CodePageCase& c) { return out << "code page " << c.codePage; }

class CodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, BytesBecomeTheirCharacters) { EXPECT_EQ(CodePageToUtf8(GetParam().text, GetParam().codePage), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageTest,
    ::testing::Values(CodePageCase{1252, "ar\xe9na \x80", "ar\xc3\xa9na \xe2\x82\xac"},
                      CodePageCase{437, "ar\x82na", "ar\xc3\xa9na"},
                      // Two bytes a character, the second one an ASCII letter.
                      CodePageCase{932, "\x83\x4e\x83\x4e dm", "\xe3\x82\xaf\xe3\x82\xaf dm"},
                      CodePageCase{1252, std::string("a\0b", 3), std::string("a\0b", 3)}));

}  // namespace
}  // namespace kalvr
