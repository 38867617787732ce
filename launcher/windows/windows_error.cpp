// The text comes from FormatMessageW in the user's language, without its closing line break.
#include "windows/windows_error.h"

#include <windows.h>

#include <string>

#include "windows/windows_text.h"

namespace kalvr {
namespace {

class WindowsErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }

  std::string message(int code) const override {
    wchar_t* buffer = nullptr;
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    return text.empty() ? "Windows error " + std::to_string(code) : Utf8(text);
  }
};

}  // namespace

const std::error_category& WindowsCategory() {
  static const WindowsErrorCategory category;
  return category;
}

}  // namespace kalvr
