// The POSIX side of the tests' platform: write-in-place faults by errno, the errno table, open descriptors.
#include "platform_files.h"

#include <cerrno>
#include <filesystem>
#include <iterator>

namespace testing_support {

ssize_t InPlaceFaults::WriteAt(int file, const std::uint8_t* data, std::size_t count, off_t offset) {
  if (WritesHalf(count)) return PosixFileService::WriteAt(file, data, count / 2, offset);
  if (Fails(Call::Write)) {
    errno = error_;
    return -1;
  }
  return PosixFileService::WriteAt(file, data, count, offset);
}

int InPlaceFaults::Truncate(int file, off_t length) {
  if (!Fails(Call::Truncate)) return PosixFileService::Truncate(file, length);
  errno = error_;
  return -1;
}

int InPlaceFaults::Sync(int file) {
  if (!Fails(Call::Sync)) return PosixFileService::Sync(file);
  errno = error_;
  return -1;
}

// EIO's number is that of a named code, not its message.
const std::vector<SystemErrorCase> SystemErrorCases = {
    {ENOENT, "ENOENT", "File not found."},          {ENOTDIR, "ENOTDIR", "Invalid filename."},
    {ENAMETOOLONG, "ENAMETOOLONG", "Invalid filename."}, {EINVAL, "EINVAL", "Invalid filename."},
    {EMFILE, "EMFILE", "Too many open files."},     {ENFILE, "ENFILE", "Too many open files."},
    {EACCES, "EACCES", "File access denied."},      {EPERM, "EPERM", "File access denied."},
    {EROFS, "EROFS", "File access denied."},        {EISDIR, "EISDIR", "File access denied."},
    {ENOSPC, "ENOSPC", "Disk full."},               {EDQUOT, "EDQUOT", "Disk full."},
    {EIO, "EIO", "I/O error 5."},                   {EBUSY, "EBUSY", "I/O error " + std::to_string(EBUSY) + "."},
};

std::size_t OpenHandles() {
  namespace fs = std::filesystem;
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

}  // namespace testing_support
