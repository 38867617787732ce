// Texts FLTK must show as written. In a label "@" starts a symbol, and all after the last "@" is
// taken for one, so a folder named "@games" would cut a message short; in a menu entry "&" also
// marks a shortcut. Doubled, each shows as itself.
#pragma once

#include <string>
#include <string_view>

namespace kalvr {

inline std::string LiteralText(const std::string& text, std::string_view marks) {
  std::string literal;
  literal.reserve(text.size());
  for (char c : text) {
    if (marks.find(c) != std::string_view::npos) literal += c;
    literal += c;
  }
  return literal;
}

// Marks of a message box's text, and of a list entry's.
constexpr std::string_view LabelMarks = "@";
constexpr std::string_view EntryMarks = "&@";

}  // namespace kalvr
