// Locale-free number reading and writing for the launch line.
#include "forms/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace forms {

double Val(const std::string& text) {
  std::string packed;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  }
  std::size_t start = 0;
  bool negative = false;
  if (!packed.empty() && (packed[0] == '+' || packed[0] == '-')) {
    negative = packed[0] == '-';
    start = 1;
  }
  // from_chars would also take "inf" and "nan", which are no numbers here.
  if (start >= packed.size() || !(std::isdigit(static_cast<unsigned char>(packed[start])) || packed[start] == '.')) {
    return 0;
  }
  double value = 0;
  // Out of range gives 0 too: such a limit is no number the game could use.
  if (std::from_chars(packed.data() + start, packed.data() + packed.size(), value).ec != std::errc()) return 0;
  return negative ? -value : value;
}

std::string Str(double value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::general, 15).ptr;
  std::string digits(buffer, end);
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  for (char& c : digits) {
    if (c == 'e') c = 'E';
  }
  return (value < 0 ? "-" : " ") + digits;
}

}  // namespace forms
