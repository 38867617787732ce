// Windows file steps for reading, and the I/O error each GetLastError value stands for.
#include "windows/windows_files.h"

#include <algorithm>

namespace winshell {

using forms::EInOutError;
using forms::FileHandle;

namespace {

// A file on a disk, not a folder, a pipe, a console or a device.
bool IsDiskFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

void RaiseLastError() { throw WindowsFileService::ErrorOf(GetLastError()); }

EInOutError WindowsFileService::ErrorOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED: return EInOutError(static_cast<int>(error));
    case ERROR_SHARING_VIOLATION: return EInOutError(FileAccessDenied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return EInOutError(101);
    default: return EInOutError::Unnamed(static_cast<int>(error));
  }
}

WindowsFileService::~WindowsFileService() {
  while (!saves_.empty()) Discard(saves_.begin()->first);
}

bool WindowsFileService::FileExists(const std::string& name) {
  std::wstring path;
  try {
    path = SystemPath(name);
  } catch (const EInOutError&) {
    return false;
  }
  if (NamesNoFile(path)) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
  // A link counts as what it leads to.
  const Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file && IsDiskFile(file.Get());
}

FileHandle WindowsFileService::OpenRead(const std::string& name) {
  const std::wstring path = SystemPath(name);
  // Opening a device would read from it, or wait on it.
  if (NamesNoFile(path)) throw EInOutError(FileAccessDenied);
  Handle file(CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                          nullptr));
  if (!file) RaiseLastError();
  if (!IsDiskFile(file.Get())) throw EInOutError(FileAccessDenied);
  reads_.emplace(++lastHandle_, std::move(file));
  return lastHandle_;
}

std::uint64_t WindowsFileService::FileSize(FileHandle file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(ReadOf(file), &size)) RaiseLastError();
  return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t WindowsFileService::Read(FileHandle file, std::uint8_t* buffer, std::size_t count) {
  const HANDLE handle = ReadOf(file);
  std::size_t done = 0;
  while (done < count) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(handle, buffer + done, chunk, &got, nullptr)) RaiseLastError();
    if (got == 0) break;
    done += got;
  }
  return done;
}

void WindowsFileService::Close(FileHandle file) {
  const auto found = reads_.find(file);
  if (found == reads_.end()) throw ErrorOf(ERROR_INVALID_HANDLE);
  Handle handle = std::move(found->second);
  reads_.erase(found);
  if (!handle.Close()) RaiseLastError();
}

HANDLE WindowsFileService::ReadOf(FileHandle file) {
  const auto found = reads_.find(file);
  if (found == reads_.end()) throw ErrorOf(ERROR_INVALID_HANDLE);
  return found->second.Get();
}

}  // namespace winshell
