// UTF-8 names to \\?\ paths, device names, scratch names beside a target, and the path a handle has open.
#include "windows/windows_paths.h"

#include <climits>
#include <random>

#include "windows/windows_files.h"

namespace winshell {

namespace {

constexpr std::wstring_view LongPrefix = LR"(\\?\)";
constexpr std::wstring_view DevicePrefix = LR"(\\.\)";
// As long as a name in a folder may be on the file systems Windows writes cars to.
constexpr std::size_t LongestName = 255;

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty() || utf8.size() > INT_MAX) throw forms::EInOutError(InvalidFilename);
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0) throw forms::EInOutError(InvalidFilename);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
  if (wide.find(L'\0') != std::wstring::npos) throw forms::EInOutError(InvalidFilename);
  return wide;
}

std::wstring FullPath(const std::wstring& name) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) RaiseLastError();
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);  // the size it needs, its end included
  }
}

bool IsDeviceStem(std::wstring stem) {
  for (auto& c : stem)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
    if (stem == device) return true;
  if (stem.size() != 4 || (stem.compare(0, 3, L"COM") != 0 && stem.compare(0, 3, L"LPT") != 0)) return false;
  const wchar_t digit = stem[3];
  return (digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
}

}  // namespace

Handle& Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
  }
  return *this;
}

bool Handle::Close() noexcept {
  if (!*this) return true;
  return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
}

std::wstring SystemPath(const std::string& name) {
  const std::wstring wide = Wide(name);
  if (wide.starts_with(LongPrefix)) return wide;
  // Also turns slashes into backslashes, which the prefix would take literally.
  const std::wstring full = FullPath(wide);
  if (full.starts_with(LongPrefix) || full.starts_with(DevicePrefix)) return full;
  if (full.starts_with(LR"(\\)")) return std::wstring(LongPrefix) + L"UNC" + full.substr(1);
  return std::wstring(LongPrefix) + full;
}

bool NamesNoFile(const std::wstring& path) {
  if (path.starts_with(DevicePrefix)) return true;
  const std::wstring name = NameOf(path);
  if (name.find(L':') != std::wstring::npos) return true;
  // Windows takes these for devices whatever follows a dot, and with blanks before it.
  std::wstring stem = name.substr(0, name.find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  return IsDeviceStem(stem);
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring ScratchPath(const std::wstring& target) {
  // Seeded from the clock and the process: the system's random source would hold handles of its own.
  static std::mt19937 random = [] {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    std::seed_seq seed{now.LowPart, static_cast<DWORD>(now.HighPart), GetCurrentProcessId()};
    return std::mt19937(seed);
  }();
  static constexpr wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, 35);
  // The dot and the suffix would push a long but legal name past the limit; the scratch name may be cut.
  std::wstring name = NameOf(target).substr(0, LongestName - 8);
  if (!name.empty() && name.back() >= 0xD800 && name.back() <= 0xDBFF) name.pop_back();  // half a character
  std::wstring path = FolderOf(target) + L"\\." + name + L".";
  for (int i = 0; i < 6; ++i) path += Letters[pick(random)];
  return path;
}

std::wstring FinalPath(HANDLE file) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), flags);
    if (length == 0) RaiseLastError();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);
  }
}

}  // namespace winshell
