// The texts the Win32 view hands to Windows: the dialogs' filter and the message boxes' line breaks.
#include <gtest/gtest.h>

#include <string>

#include "windows/win32_dialogs.h"
#include "windows/win32_messages.h"

namespace {

using namespace std::string_literals;

struct FilterCase {
  std::string filter;
  std::wstring pieces;
};

TEST(DialogFilter, EndsEachPieceWithAZeroAndTheListWithAnother) {
  const FilterCase cases[] = {
      {"i76 Car Files|*.vcf", L"i76 Car Files\0*.vcf\0\0"s},
      {"Cars|*.vcf|All|*.*", L"Cars\0*.vcf\0All\0*.*\0\0"s},
      {"Voitures \xc3\xa9t\xc3\xa9|*.vcf", L"Voitures \u00e9t\u00e9\0*.vcf\0\0"s},
  };
  for (const FilterCase& c : cases) EXPECT_EQ(winview::DialogFilter(c.filter), c.pieces) << c.filter;
}

struct BoxCase {
  std::string text;
  std::wstring shown;
};

TEST(BoxText, TurnsTheEditorsLineBreaksRoundAndLeavesTheRest) {
  const BoxCase cases[] = {
      {"Torvek .50b\n\rEnjoy!", L"Torvek .50b\r\nEnjoy!"},
      {"one\n\r\n\rthree", L"one\r\n\r\nthree"},
      {"a lone\nline feed and a lone\rreturn", L"a lone\nline feed and a lone\rreturn"},
      {"ends with a line feed\n", L"ends with a line feed\n"},
      {"The file Z:\\cars\\b\xc3\xa9""b\xc3\xa9.vcf\n\rDoes Not Exist.", L"The file Z:\\cars\\b\u00e9b\u00e9.vcf\r\nDoes Not Exist."},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(winview::BoxText(c.text), c.shown) << c.text;
}

}  // namespace
