// Hexadecimal text helpers: the accepted forms and the texts that are no number.
#include <gtest/gtest.h>

#include "hexutils.h"

namespace {

using torvekmain::HexText;
using torvekmain::HexValue;

TEST(HexValueTest, ReadsHexTextOrGivesZero) {
  const std::pair<std::string, int> cases[] = {
      {"30", 48},      {"0", 0},          {"", 0},      {"x1", 0},         {"$", 0},     {"ff", 255},
      {"FF", 255},     {"000000001F", 31}, {"FFFFFFFF", -1}, {"100000000", 0}, {"-1", 0}, {" 1F", 0},
      {" $1F", 31},    {"$ 1F", 0},       {"12$", 0},   {"$-1", 0},        {"g", 0},     {"z", 0},
      {"a", 10},       {"f", 15},         {"7FFFFFFF", 2147483647}, {"0A", 10}, {std::string(1, '\0'), 0}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(HexValue(text), expected) << "'" << text << "'";
}

TEST(HexTextTest, PadsButNeverShortens) {
  const std::tuple<int, int, std::string> cases[] = {
      {255, 2, "FF"}, {10, 2, "0A"}, {0, 2, "00"}, {4660, 2, "1234"}, {-1, 2, "FFFFFFFF"}, {0, 0, "0"}, {7, 4, "0007"}};
  for (const auto& [value, digits, expected] : cases)
    EXPECT_EQ(HexText(value, static_cast<std::uint8_t>(digits)), expected) << value;
}

}  // namespace
