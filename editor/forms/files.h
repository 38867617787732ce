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

  // True only for an existing file; a folder does not count.
  virtual bool FileExists(const std::string& name) = 0;

  virtual FileHandle OpenRead(const std::string& name) = 0;
  // Reads up to count bytes and gives how many came; fewer at the end of the file is no error.
  virtual std::size_t Read(FileHandle file, std::uint8_t* buffer, std::size_t count) = 0;
  virtual void Close(FileHandle file) = 0;

  // Writing goes to a scratch file beside the target, which Replace then puts in the target's place,
  // so a failure at any step leaves the target as it was. A target that exists but may not be
  // written is refused here with "File access denied".
  virtual FileHandle CreateScratch(const std::string& target) = 0;
  virtual void Write(FileHandle file, const std::uint8_t* data, std::size_t count) = 0;
  // Pushes the written bytes to the disk.
  virtual void Flush(FileHandle file) = 0;
  // Closes the scratch file and renames it onto the target, keeping the target's permission bits.
  virtual void Replace(FileHandle file, const std::string& target) = 0;
  // Closes and removes a scratch file after a failure; never raises.
  virtual void Discard(FileHandle file) noexcept = 0;
};

}  // namespace forms
