// File services the editor reads and writes car files through; each failing step raises EInOutError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace forms {

using FileHandle = int;

class FileService {
 public:
  virtual ~FileService() = default;

  // True only for an existing file; a folder, a named pipe or a device does not count.
  virtual bool FileExists(const std::string& name) = 0;

  // Opens a regular file for reading, without waiting on any other kind of name.
  virtual FileHandle OpenRead(const std::string& name) = 0;
  virtual std::uint64_t FileSize(FileHandle file) = 0;
  // Reads up to count bytes and gives how many came; fewer at the end of the file is no error.
  virtual std::size_t Read(FileHandle file, std::uint8_t* buffer, std::size_t count) = 0;
  virtual void Close(FileHandle file) = 0;

  // A save: BeginSave, Write, Flush, Commit, or Discard after any failure; only Commit changes the
  // target. It saves the file a symbolic link leads to, and only a regular file or a new name: anything
  // else, or a file that may not be written, is refused with "File access denied".
  // Normally a scratch file beside the target takes its owner, group, permissions and attributes and
  // replaces it whole. Where that would lose something (a second name, something the scratch file
  // cannot take) or the folder refuses the scratch file, Commit writes over the file in place, and
  // puts the old bytes and length back if that fails part-way.
  virtual FileHandle BeginSave(const std::string& target) = 0;
  virtual void Write(FileHandle save, const std::uint8_t* data, std::size_t count) = 0;
  // Puts the written bytes and the target's attributes on the disk, where the route needs it now.
  virtual void Flush(FileHandle save) = 0;
  virtual void Commit(FileHandle save) = 0;
  // Ends a save that failed, removing what it made; never raises.
  virtual void Discard(FileHandle save) noexcept = 0;
};

}  // namespace forms
