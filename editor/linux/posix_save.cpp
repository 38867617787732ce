// Saving: a scratch file that replaces the target whole, or, where that would lose something, a write
// over the target in place that is undone when it fails.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "posix_files.h"

namespace view {

using forms::EInOutError;
using forms::FileHandle;

namespace {

// For writing in place it must be readable too, to keep the old bytes; without that it still lends
// its attributes to a scratch file.
Descriptor OpenTarget(const Target& target) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  Descriptor file(openat(target.folder.Get(), target.name.c_str(), O_RDWR | flags));
  if (!file && errno == EACCES) file = Descriptor(openat(target.folder.Get(), target.name.c_str(), O_WRONLY | flags));
  if (!file) RaiseErrno();
  return file;
}

void SyncFolder(int folder) {
  const Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable) fsync(readable.Get());
}

}  // namespace

FileHandle PosixFileService::BeginSave(const std::string& targetName) {
  Save save;
  save.target = ResolveTarget(targetName);
  struct stat st {};
  const bool exists = fstatat(save.target.folder.Get(), save.target.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) RaiseErrno();
  if (exists) {
    // Only a regular file is ever written. Root passes every permission check, so a file without any
    // write bit is refused as well: replacing it would get round its protection.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) throw EInOutError(FileAccessDenied);
    save.file = OpenTarget(save.target);
    if (fstat(save.file.Get(), &save.old) != 0) RaiseErrno();
    if (!S_ISREG(save.old.st_mode)) throw EInOutError(FileAccessDenied);
  }
  // Replacing one name of several would split the file in two.
  if (!exists || save.old.st_nlink == 1) {
    // A new file takes its mode from the umask and the folder's default ACL; an old one's comes in Flush.
    save.scratch = Descriptor(CreateScratchFile(save.target, exists ? 0600 : 0666, save.scratchName));
    if (!save.scratch) {
      // A folder that refuses the scratch file may still hold a file that may be written.
      if (!exists || (errno != EACCES && errno != EPERM)) RaiseErrno();
      TurnToInPlace(save);
    } else if (exists && fchown(save.scratch.Get(), save.old.st_uid, save.old.st_gid) != 0) {
      TurnToInPlace(save);
    }
  } else {
    TurnToInPlace(save);
  }
  saves_.emplace(++lastSave_, std::move(save));
  return lastSave_;
}

void PosixFileService::Write(FileHandle handle, const std::uint8_t* data, std::size_t count) {
  Save& save = SaveOf(handle);
  save.bytes.insert(save.bytes.end(), data, data + count);
  for (std::size_t done = 0; !save.inPlace && done < count;) {
    const ssize_t put = write(save.scratch.Get(), data + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) RaiseErrno();
    done += static_cast<std::size_t>(put);
  }
}

void PosixFileService::Flush(FileHandle handle) {
  Save& save = SaveOf(handle);
  if (save.inPlace) return;  // nothing reaches the target before Commit
  const int scratch = save.scratch.Get();
  if (save.file) {
    // After the last write, which would drop a file capability. The owner came first and the mode
    // comes last: a change of owner clears set-id bits, and an ACL sets the group's bits.
    if (!CopyAttributes(save.file.Get(), scratch)) return TurnToInPlace(save);
    if (fchmod(scratch, save.old.st_mode & 07777) != 0) RaiseErrno();
  }
  if (fsync(scratch) != 0) RaiseErrno();
}

void PosixFileService::Commit(FileHandle handle) {
  Save& save = SaveOf(handle);
  if (save.inPlace) {
    WriteInPlace(save);
  } else {
    if (save.scratch.Close() != 0) RaiseErrno();
    const int folder = save.target.folder.Get();
    if (renameat(folder, save.scratchName.c_str(), folder, save.target.name.c_str()) != 0) RaiseErrno();
    save.scratchName.clear();
    SyncFolder(folder);
  }
  saves_.erase(handle);
}

void PosixFileService::Discard(FileHandle handle) noexcept {
  const auto found = saves_.find(handle);
  if (found == saves_.end()) return;
  DropScratch(found->second);
  saves_.erase(found);
}

PosixFileService::Save& PosixFileService::SaveOf(FileHandle handle) {
  const auto found = saves_.find(handle);
  if (found == saves_.end()) throw EInOutError(InvalidFilename);
  return found->second;
}

void PosixFileService::DropScratch(Save& save) noexcept {
  save.scratch.Close();
  if (!save.scratchName.empty()) unlinkat(save.target.folder.Get(), save.scratchName.c_str(), 0);
  save.scratchName.clear();
}

void PosixFileService::TurnToInPlace(Save& save) noexcept {
  DropScratch(save);
  save.inPlace = true;
}

void PosixFileService::WriteInPlace(Save& save) {
  const int file = save.file.Get();
  if ((fcntl(file, F_GETFL) & O_ACCMODE) != O_RDWR) throw EInOutError(FileAccessDenied);
  // All of the old content: the write covers its start, and the truncation may cut off its end.
  struct stat st {};
  if (fstat(file, &st) != 0) RaiseErrno();
  std::vector<std::uint8_t> old(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < old.size()) {
    const ssize_t n = pread(file, old.data() + got, old.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseErrno();
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  old.resize(got);

  int error = PutAt(file, save.bytes);
  if (error == 0 && Truncate(file, static_cast<off_t>(save.bytes.size())) != 0) error = errno;
  if (error == 0 && Sync(file) != 0) error = errno;
  if (error == 0) return;
  // Best effort; the error that stopped the write is the one worth showing.
  PutAt(file, old);
  Truncate(file, static_cast<off_t>(old.size()));
  Sync(file);
  throw ErrorOf(error);
}

int PosixFileService::PutAt(int file, const std::vector<std::uint8_t>& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = WriteAt(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return EIO;  // no progress would loop for ever
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

ssize_t PosixFileService::WriteAt(int file, const std::uint8_t* data, std::size_t count, off_t offset) {
  return pwrite(file, data, count, offset);
}

int PosixFileService::Truncate(int file, off_t length) { return ftruncate(file, length); }

int PosixFileService::Sync(int file) { return fsync(file); }

}  // namespace view
