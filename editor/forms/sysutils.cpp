// Error messages and integer conversions.
#include "sysutils.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace forms {
namespace {

std::optional<int> ParseInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > INT64_C(2147483648)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::string IoErrorMessage(int errorCode) {
  switch (errorCode) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return EInOutError::Unnamed(errorCode).Message();
  }
}

EInOutError::EInOutError(int errorCode) : EInOutError(errorCode, IoErrorMessage(errorCode)) {}

EInOutError::EInOutError(int errorCode, const std::string& message) : Exception(message), errorCode_(errorCode) {}

EInOutError EInOutError::Unnamed(int errorCode) {
  return EInOutError(errorCode, "I/O error " + std::to_string(errorCode));
}

int StrToInt(const std::string& text) {
  if (auto value = ParseInt(text)) return *value;
  throw EConvertError("'" + text + "' is not a valid integer value");
}

int StrToIntDef(const std::string& text, int fallback) { return ParseInt(text).value_or(fallback); }

std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace forms
