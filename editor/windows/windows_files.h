// The real file service on Windows: car files are read directly and saved through a scratch file that
// replaces the target, or in place.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "forms/files.h"
#include "forms/sysutils.h"
#include "windows/windows_paths.h"

namespace winshell {

// The I/O codes the service raises by name.
constexpr int InvalidFilename = 3;
constexpr int FileAccessDenied = 5;

// Raises the I/O error for the error the last failed Windows call left.
[[noreturn]] void RaiseLastError();

class WindowsFileService : public forms::FileService {
 public:
  ~WindowsFileService() override;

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

  // The I/O error a GetLastError value stands for: the I/O code of the same number for the first
  // four, "Disk full" for a full disk, "File access denied" for a file another program holds, and
  // otherwise "I/O error N" with the value's own number.
  static forms::EInOutError ErrorOf(DWORD error);

 protected:
  // The calls that change the disk when a save ends, as the Windows calls they stand for: false with
  // the error in GetLastError. A test overrides them to make one fail.
  virtual bool WriteAt(HANDLE file, const std::uint8_t* data, DWORD count, std::uint64_t offset, DWORD& written);
  virtual bool Truncate(HANDLE file, std::uint64_t length);
  virtual bool Sync(HANDLE file);
  virtual bool Replace(const std::wstring& target, const std::wstring& scratch, const std::wstring& backup);

 private:
  struct Save {
    std::wstring target;  // the file the save writes, links followed
    Handle file;          // the existing target, kept open to be written in place
    bool exists = false;
    bool readable = false;  // the target is open for reading too, which writing in place needs
    bool created = false;   // made through a dangling link by this save, and removed if it fails
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;  // the target's, for the scratch file
    DWORD links = 1;
    bool inPlace = false;
    Handle scratch;
    std::wstring scratchPath;  // until it is moved over the target or removed
    std::vector<std::uint8_t> bytes;  // all written, when the save is in place
  };
  Save& SaveOf(forms::FileHandle save);
  HANDLE ReadOf(forms::FileHandle file);
  // Finds and opens the target and chooses how to save it.
  void Prepare(Save& save);
  void FollowLink(Save& save);
  void OpenTarget(Save& save);
  void ReplaceTarget(Save& save);
  void WriteInPlace(Save& save);
  // Zero, or the error of the call that failed.
  DWORD PutAt(HANDLE file, const std::vector<std::uint8_t>& bytes);
  // Removes what a save made and closes what it opened.
  static void Drop(Save& save) noexcept;

  std::map<forms::FileHandle, Handle> reads_;
  std::map<forms::FileHandle, Save> saves_;
  forms::FileHandle lastHandle_ = 0;
};

}  // namespace winshell
