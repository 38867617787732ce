// Finding the file a save writes, and the pieces a save made beside it: descriptors, scratch files, attributes.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

namespace view {

// Owns one open descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { Close(); }

  int Get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Zero, or -1 with errno set, as close() gives.
  int Close() noexcept;

 private:
  int fd_ = -1;
};

// The final name a path leads to: never a symbolic link, and named relative to its folder, so names
// made beside it add nothing to the length of the path.
struct Target {
  Descriptor folder;
  std::string name;
};

// Follows symbolic links, each relative one from the folder that holds it, to a name that is no link
// (which may not exist yet). Raises the system's ELOOP error after as many links as the system follows.
Target ResolveTarget(const std::string& path);

// Creates a new file with a name of its own beside the target: the descriptor, or -1 with errno set.
int CreateScratchFile(const Target& target, mode_t mode, std::string& name);

// Gives the scratch file every extended attribute of the target, ACLs included, and nothing else;
// false when one cannot be read or set.
bool CopyAttributes(int target, int scratch);

}  // namespace view
