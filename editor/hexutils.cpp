// Hexadecimal text helpers.
#include "hexutils.h"

namespace torvekmain {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string HexText(std::int32_t value, std::uint8_t digits) {
  static const char hex[] = "0123456789ABCDEF";
  auto pattern = static_cast<std::uint32_t>(value);
  std::string text;
  do {
    text.insert(text.begin(), hex[pattern & 0xF]);
    pattern >>= 4;
  } while (pattern != 0);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

std::int32_t HexValue(const std::string& text) {
  const std::string number = text.find('$') == std::string::npos ? "$" + text : text;
  std::size_t i = 0;
  while (i < number.size() && number[i] == ' ') ++i;
  if (i == number.size() || number[i] != '$') return 0;
  ++i;
  if (i == number.size()) return 0;
  std::uint32_t pattern = 0;
  int significant = 0;
  for (; i < number.size(); ++i) {
    const int digit = HexDigit(number[i]);
    if (digit < 0) return 0;
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return 0;
    pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(pattern);
}

}  // namespace torvekmain
