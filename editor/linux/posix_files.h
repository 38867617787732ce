// The real file service on POSIX: car files are read directly and saved through a scratch file or in place.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "forms/files.h"
#include "forms/sysutils.h"
#include "posix_target.h"

namespace view {

// The I/O codes the service raises by name.
constexpr int InvalidFilename = 3;
constexpr int FileAccessDenied = 5;

// Raises the I/O error for the errno the last failed system call left.
[[noreturn]] void RaiseErrno();

class PosixFileService : public forms::FileService {
 public:
  ~PosixFileService() override;

  bool FileExists(const std::string& name) override;
  forms::FileHandle OpenRead(const std::string& name) override;
  std::uint64_t FileSize(forms::FileHandle file) override;
  std::size_t Read(forms::FileHandle file, std::uint8_t* buffer, std::size_t count) override;
  void Close(forms::FileHandle file) override;

  forms::FileHandle BeginSave(const std::string& target) override;
  void Write(forms::FileHandle save, const std::uint8_t* data, std::size_t count) override;
  void Flush(forms::FileHandle save) override;
  void Commit(forms::FileHandle save) override;
  void Discard(forms::FileHandle save) noexcept override;

  // The I/O error an errno value stands for: a code with a message of its own where one fits,
  // otherwise "I/O error N" with the errno's own number.
  static forms::EInOutError ErrorOf(int error);

 protected:
  // The calls that change a file in place, as the system calls they stand for; a test overrides
  // them to make the write fail part-way.
  virtual ssize_t WriteAt(int file, const std::uint8_t* data, std::size_t count, off_t offset);
  virtual int Truncate(int file, off_t length);
  virtual int Sync(int file);

 private:
  struct Save {
    Target target;
    Descriptor file;  // the existing target, opened for writing; empty for a new name
    struct stat old {};  // the existing target as it was found
    bool inPlace = false;
    Descriptor scratch;
    std::string scratchName;  // in the target's folder, until it is renamed or removed
    std::vector<std::uint8_t> bytes;  // all written, for a save that turns to writing in place
  };
  Save& SaveOf(forms::FileHandle save);
  void DropScratch(Save& save) noexcept;
  void TurnToInPlace(Save& save) noexcept;
  void WriteInPlace(Save& save);
  // Zero, or the errno of the call that failed.
  int PutAt(int file, const std::vector<std::uint8_t>& bytes);

  std::map<forms::FileHandle, Save> saves_;
  forms::FileHandle lastSave_ = 0;
};

}  // namespace view
