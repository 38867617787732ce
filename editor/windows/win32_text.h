// Texts are UTF-8 inside the editor and UTF-16 at every Windows call.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace winview {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// A window's whole text, as UTF-8.
std::string WindowText(HWND window);

}  // namespace winview
