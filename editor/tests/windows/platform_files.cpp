// The Windows side of the tests' platform: write-in-place faults by GetLastError value, the table of
// those values, open handles.
#include "platform_files.h"

namespace testing_support {

bool InPlaceFaults::WriteAt(HANDLE file, const std::uint8_t* data, DWORD count, std::uint64_t offset, DWORD& written) {
  if (WritesHalf(count)) return WindowsFileService::WriteAt(file, data, count / 2, offset, written);
  if (Fails(Call::Write)) {
    SetLastError(static_cast<DWORD>(error_));
    return false;
  }
  return WindowsFileService::WriteAt(file, data, count, offset, written);
}

bool InPlaceFaults::Truncate(HANDLE file, std::uint64_t length) {
  if (!Fails(Call::Truncate)) return WindowsFileService::Truncate(file, length);
  SetLastError(static_cast<DWORD>(error_));
  return false;
}

bool InPlaceFaults::Sync(HANDLE file) {
  if (!Fails(Call::Sync)) return WindowsFileService::Sync(file);
  SetLastError(static_cast<DWORD>(error_));
  return false;
}

// 100 and 101 are the numbers of named codes ("Read beyond end of file", "Disk full"), not their messages.
const std::vector<SystemErrorCase> SystemErrorCases = {
    {ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND", "File not found."},
    {ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND", "Invalid filename."},
    {ERROR_TOO_MANY_OPEN_FILES, "ERROR_TOO_MANY_OPEN_FILES", "Too many open files."},
    {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", "File access denied."},
    {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION", "File access denied."},
    {ERROR_DISK_FULL, "ERROR_DISK_FULL", "Disk full."},
    {ERROR_HANDLE_DISK_FULL, "ERROR_HANDLE_DISK_FULL", "Disk full."},
    {ERROR_LOCK_VIOLATION, "ERROR_LOCK_VIOLATION", "I/O error 33."},
    {ERROR_TOO_MANY_SEMAPHORES, "ERROR_TOO_MANY_SEMAPHORES", "I/O error 100."},
    {ERROR_EXCL_SEM_ALREADY_OWNED, "ERROR_EXCL_SEM_ALREADY_OWNED", "I/O error 101."},
    {ERROR_INVALID_NAME, "ERROR_INVALID_NAME", "I/O error 123."},
    {ERROR_UNABLE_TO_MOVE_REPLACEMENT, "ERROR_UNABLE_TO_MOVE_REPLACEMENT", "I/O error 1176."},
};

// Handle values are multiples of four and a new handle takes the lowest free one, so a leak shows
// among the first thousand. The run time makes events and the like when it first needs them; only
// files and folders count.
std::size_t OpenHandles() {
  std::size_t count = 0;
  for (std::uintptr_t value = 4; value < 4096; value += 4) {
    const auto handle = reinterpret_cast<HANDLE>(value);
    DWORD flags = 0;
    if (GetHandleInformation(handle, &flags) && GetFileType(handle) == FILE_TYPE_DISK) ++count;
  }
  return count;
}

}  // namespace testing_support
