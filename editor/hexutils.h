// Hexadecimal text helpers, used by the field codecs to read and write codes.
#pragma once

#include <cstdint>
#include <string>

namespace torvekmain {

// Upper-case hex digits of value, zero-padded on the left to at least digits; negatives as 32-bit patterns.
std::string HexText(std::int32_t value, std::uint8_t digits);

// Text read as hex ("$" in front marks hex; one is added when the text has none); 0 when it is no such number.
std::int32_t HexValue(const std::string& text);

}  // namespace torvekmain
