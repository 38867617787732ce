// Names as the Windows file calls take them: UTF-16, absolute, with the \\?\ prefix that lifts the
// length limit, and the names that lead to no file at all.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace winshell {

// Owns one open handle.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept;
  ~Handle() { Close(); }

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // False, with the error in GetLastError, when CloseHandle fails; true when there is nothing to close.
  bool Close() noexcept;

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Others may read, write, rename or delete a file the editor has open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The \\?\ form of a UTF-8 name, made absolute from the current folder. Raises "Invalid filename"
// for an empty name or one that is no UTF-8.
std::wstring SystemPath(const std::string& name);

// A device in any folder (NUL, CON, COM1, LPT1, AUX, PRN, with or without an extension), a path in the
// device namespace, or a file's alternate stream: names that no car file may have.
bool NamesNoFile(const std::wstring& path);

// The folder that holds a path's last name, and that name.
std::wstring FolderOf(const std::wstring& path);
std::wstring NameOf(const std::wstring& path);

// A new name beside the target that differs from call to call and process to process; its create
// still has to check that it is free.
std::wstring ScratchPath(const std::wstring& target);

// The \\?\ path of the file a handle has open, links followed.
std::wstring FinalPath(HANDLE file);

}  // namespace winshell
