// Conversions through MultiByteToWideChar and WideCharToMultiByte; sizes are asked for first.
#include "windows/windows_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace kalvr {
namespace {

int Length(std::size_t size) {
  if (size > INT_MAX) throw std::length_error("text too long for Windows");
  return static_cast<int>(size);
}

std::wstring CodePageToUtf16(std::string_view text, unsigned codePage) {
  if (text.empty()) return {};
  int length = MultiByteToWideChar(codePage, 0, text.data(), Length(text.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), Length(text.size()), wide.data(), length);
  return wide;
}

}  // namespace

std::wstring Utf16(std::string_view utf8) { return CodePageToUtf16(utf8, CP_UTF8); }

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Length(utf16.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Length(utf16.size()), narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::string CodePageToUtf8(std::string_view text, unsigned codePage) { return Utf8(CodePageToUtf16(text, codePage)); }

std::string SystemTextToUtf8(const std::string& text) { return CodePageToUtf8(text, CP_ACP); }

}  // namespace kalvr
