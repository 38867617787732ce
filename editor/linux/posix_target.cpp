// Following links to a save's target, scratch names beside it, and copying its extended attributes.
#include "posix_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <vector>

#include "posix_files.h"

namespace view {

namespace {

// As many links as Linux follows in one path lookup.
constexpr int MaxLinks = 40;

std::string ReadLink(int folder, const std::string& name) {
  std::string text(PATH_MAX, '\0');
  const ssize_t got = readlinkat(folder, name.c_str(), text.data(), text.size());
  if (got < 0) RaiseErrno();
  if (static_cast<std::size_t>(got) == text.size()) throw PosixFileService::ErrorOf(ENAMETOOLONG);
  text.resize(static_cast<std::size_t>(got));
  return text;
}

// A list of names or a value, as the attribute calls give them: false when they fail.
template <class Call>
bool ReadSized(std::string& out, Call call) {
  for (;;) {
    const ssize_t size = call(nullptr, 0);
    if (size < 0) return false;
    out.assign(static_cast<std::size_t>(size), '\0');
    const ssize_t got = call(out.data(), out.size());
    if (got < 0 && errno == ERANGE) continue;  // it grew between the two calls
    if (got < 0) return false;
    out.resize(static_cast<std::size_t>(got));
    return true;
  }
}

bool ListAttributes(int file, std::vector<std::string>& names) {
  std::string list;
  if (!ReadSized(list, [file](char* data, std::size_t size) { return flistxattr(file, data, size); }))
    return errno == ENOTSUP;  // a file system without attributes: there are none
  names.clear();
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find('\0', at);
    names.push_back(list.substr(at, end - at));
    at = end == std::string::npos ? list.size() : end + 1;
  }
  return true;
}

// Six letters that differ from call to call and process to process; the create still checks.
std::string ScratchSuffix() {
  static std::uint64_t calls = 0;
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t x = (static_cast<std::uint64_t>(now.tv_nsec) << 20) ^ static_cast<std::uint64_t>(getpid()) ^
                    (++calls * 0x9E3779B97F4A7C15ull);
  std::string suffix;
  for (int i = 0; i < 6; ++i) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    suffix += "abcdefghijklmnopqrstuvwxyz0123456789"[(x >> 33) % 36];
  }
  return suffix;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int Descriptor::Close() noexcept {
  if (fd_ < 0) return 0;
  const int result = close(std::exchange(fd_, -1));
  return result != 0 && errno == EINTR ? 0 : result;  // the descriptor is gone either way
}

Target ResolveTarget(const std::string& path) {
  Target target;
  std::string name = path;
  for (int links = 0;; ++links) {
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.empty()) throw forms::EInOutError(InvalidFilename);
    // The first folder is the caller's; a relative link continues from the folder that holds it.
    Descriptor next(openat(target.folder ? target.folder.Get() : AT_FDCWD, folder.c_str(),
                           O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!next) RaiseErrno();
    target.folder = std::move(next);
    struct stat st {};
    if (fstatat(target.folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) RaiseErrno();
      break;  // a new name, or where a dangling link points
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (links == MaxLinks) throw PosixFileService::ErrorOf(ELOOP);
    name = ReadLink(target.folder.Get(), name);
  }
  target.name = name;
  return target;
}

int CreateScratchFile(const Target& target, mode_t mode, std::string& name) {
  // The dot and the suffix would push a long but legal name past NAME_MAX; the scratch name may be cut.
  std::string stem = ".";
  stem.append(target.name, 0, NAME_MAX - 8).append(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem;
    name += ScratchSuffix();
    const int fd = openat(target.folder.Get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool CopyAttributes(int target, int scratch) {
  std::vector<std::string> wanted, present;
  if (!ListAttributes(target, wanted) || !ListAttributes(scratch, present)) return false;
  // A new file may have been given attributes of its own, such as an ACL from its folder's default.
  for (const auto& name : present)
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && fremovexattr(scratch, name.c_str()) != 0)
      return false;
  std::string value;
  for (const auto& name : wanted) {
    const auto get = [target, &name](char* data, std::size_t size) {
      return fgetxattr(target, name.c_str(), data, size);
    };
    if (!ReadSized(value, get) || fsetxattr(scratch, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace view
