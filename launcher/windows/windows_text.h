// Texts are UTF-8 inside the program and UTF-16 at every Windows call; files are in the system's code page.
#pragma once

#include <string>
#include <string_view>

namespace kalvr {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// 8-bit text in the given code page as UTF-8.
std::string CodePageToUtf8(std::string_view text, unsigned codePage);

// 8-bit text in the system's ANSI code page as UTF-8: how maps.lst is read.
std::string SystemTextToUtf8(const std::string& text);

}  // namespace kalvr
