// POSIX file steps, each failure raised as the I/O error its errno maps to.
#include "posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "forms/sysutils.h"

namespace view {

using forms::EInOutError;
using forms::FileHandle;

namespace {

constexpr int FileAccessDenied = 5;
constexpr int InvalidFilename = 3;

[[noreturn]] void RaiseErrno() { throw EInOutError(PosixFileService::IoCodeOf(errno)); }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int PosixFileService::IoCodeOf(int error) {
  switch (error) {
    case ENOENT: return 2;
    case ENOTDIR: case ENAMETOOLONG: case EINVAL: return InvalidFilename;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: return FileAccessDenied;
    case ENOSPC: case EDQUOT: return 101;
    default:
      // An errno that equals one of the named codes (EIO is 5) would show that code's message,
      // which says something else; such values move past the range of the named codes.
      return forms::IoErrorMessage(error) == "I/O error " + std::to_string(error) ? error : 1000 + error;
  }
}

PosixFileService::~PosixFileService() {
  while (!scratches_.empty()) Discard(scratches_.begin()->first);
}

bool PosixFileService::FileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileHandle PosixFileService::OpenRead(const std::string& name) {
  if (name.empty()) throw EInOutError(InvalidFilename);
  // A folder opens too, but reading it fails with EISDIR, which gives the same message.
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseErrno();
  return fd;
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

FileHandle PosixFileService::CreateScratch(const std::string& target) {
  if (target.empty() || BaseOf(target).empty()) throw EInOutError(InvalidFilename);
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    // Renaming over a protected file would get round its protection; root passes access(), so
    // a file without any write bit is refused as well.
    if (S_ISDIR(st.st_mode) || access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
      throw EInOutError(FileAccessDenied);
  } else if (errno != ENOENT) {
    RaiseErrno();
  }
  // The dot and suffix would push a long but legal name past NAME_MAX; the scratch name may be cut.
  std::string pattern = FolderOf(target) + "/." + BaseOf(target).substr(0, NAME_MAX - 8) + ".XXXXXX";
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) RaiseErrno();
  scratches_[fd] = Scratch{path.data()};
  return fd;
}

void PosixFileService::Write(FileHandle file, const std::uint8_t* data, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = write(file, data + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) RaiseErrno();
    done += static_cast<std::size_t>(put);
  }
}

void PosixFileService::Flush(FileHandle file) {
  if (fsync(file) != 0) RaiseErrno();
}

void PosixFileService::Replace(FileHandle file, const std::string& target) {
  auto found = scratches_.find(file);
  if (found == scratches_.end()) throw EInOutError(InvalidFilename);
  Scratch& scratch = found->second;
  struct stat st {};
  const mode_t mode = stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
  if (fchmod(file, mode) != 0) RaiseErrno();
  scratch.open = false;
  if (close(file) != 0 && errno != EINTR) RaiseErrno();
  if (rename(scratch.path.c_str(), target.c_str()) != 0) RaiseErrno();
  SyncFolder(FolderOf(target));
  scratches_.erase(found);
}

void PosixFileService::Discard(FileHandle file) noexcept {
  auto found = scratches_.find(file);
  if (found == scratches_.end()) return;
  if (found->second.open) close(file);
  unlink(found->second.path.c_str());
  scratches_.erase(found);
}

}  // namespace view
