// POSIX file steps for reading, and the I/O error each errno stands for.
#include "posix_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace view {

using forms::EInOutError;
using forms::FileHandle;

void RaiseErrno() { throw PosixFileService::ErrorOf(errno); }

EInOutError PosixFileService::ErrorOf(int error) {
  switch (error) {
    case ENOENT: return EInOutError(2);
    case ENOTDIR: case ENAMETOOLONG: case EINVAL: return EInOutError(InvalidFilename);
    case EMFILE: case ENFILE: return EInOutError(4);
    case EACCES: case EPERM: case EROFS: case EISDIR: return EInOutError(FileAccessDenied);
    case ENOSPC: case EDQUOT: return EInOutError(101);
    default: return EInOutError::Unnamed(error);
  }
}

PosixFileService::~PosixFileService() {
  while (!saves_.empty()) Discard(saves_.begin()->first);
}

bool PosixFileService::FileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileHandle PosixFileService::OpenRead(const std::string& name) {
  if (name.empty()) throw EInOutError(InvalidFilename);
  // Without O_NONBLOCK a named pipe would wait here for a writer.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) RaiseErrno();
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    const int error = errno;
    close(fd);
    throw ErrorOf(error);
  }
  // A folder, a pipe or a device holds no car.
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    throw EInOutError(FileAccessDenied);
  }
  return fd;
}

std::uint64_t PosixFileService::FileSize(FileHandle file) {
  struct stat st {};
  if (fstat(file, &st) != 0) RaiseErrno();
  return static_cast<std::uint64_t>(st.st_size);
}

std::size_t PosixFileService::Read(FileHandle file, std::uint8_t* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = read(file, buffer + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseErrno();
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void PosixFileService::Close(FileHandle file) {
  if (close(file) != 0 && errno != EINTR) RaiseErrno();
}

}  // namespace view
