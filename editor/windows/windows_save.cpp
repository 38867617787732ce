// Saving: a scratch file that replaces the target whole, or, where that would split a file with more
// than one name or the folder refuses the scratch file, a write over the target in place that is undone
// when it fails.
#include <algorithm>
#include <set>

#include "windows/windows_files.h"

namespace winshell {

using forms::EInOutError;
using forms::FileHandle;

namespace {

// What a scratch file takes of the target; read-only targets are refused, and the rest the system keeps.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Zero, or the error that stopped the create; a taken name is tried again with another.
DWORD CreateScratchFile(const std::wstring& target, DWORD attributes, Handle& file, std::wstring& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = ScratchPath(target);
    file = Handle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr));
    if (file) return 0;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS) {
      path.clear();
      return error;
    }
  }
  path.clear();
  return ERROR_FILE_EXISTS;
}

std::wstring FreeName(const std::wstring& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring path = ScratchPath(target);
    if (!Exists(path) && GetLastError() == ERROR_FILE_NOT_FOUND) return path;
  }
  throw WindowsFileService::ErrorOf(ERROR_FILE_EXISTS);
}

// The names of the temporary files in a folder: ReplaceFileW may leave one of its own when it fails.
std::set<std::wstring> TemporaryFiles(const std::wstring& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search =
      FindFirstFileExW((folder + L"\\*.tmp").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.insert(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// A failed ReplaceFileW may have moved the target to the backup name, and may have left a temporary
// file of its own.
void PutBack(const std::wstring& target, const std::wstring& backup,
             const std::set<std::wstring>& temporaries) noexcept {
  if (Exists(backup)) {
    if (!Exists(target)) MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    else DeleteFileW(backup.c_str());
  }
  const std::wstring folder = FolderOf(target);
  for (const auto& name : TemporaryFiles(folder))
    if (temporaries.count(name) == 0) DeleteFileW((folder + L"\\" + name).c_str());
}

}  // namespace

FileHandle WindowsFileService::BeginSave(const std::string& targetName) {
  Save save;
  save.target = SystemPath(targetName);
  if (NamesNoFile(save.target)) throw EInOutError(FileAccessDenied);
  try {
    Prepare(save);
  } catch (...) {
    Drop(save);
    throw;
  }
  saves_.emplace(++lastHandle_, std::move(save));
  return lastHandle_;
}

void WindowsFileService::Prepare(Save& save) {
  DWORD attributes = GetFileAttributesW(save.target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES && GetLastError() != ERROR_FILE_NOT_FOUND) RaiseLastError();
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    FollowLink(save);
    attributes = GetFileAttributesW(save.target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) RaiseLastError();
  }
  save.exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (save.exists) OpenTarget(save);
  // Replacing one name of several would split the file in two.
  if (save.links == 1) {
    const DWORD error = CreateScratchFile(save.target, save.attributes, save.scratch, save.scratchPath);
    // A folder that refuses the scratch file may still hold a file that may be written.
    if (error != 0 && (!save.exists || error != ERROR_ACCESS_DENIED)) throw ErrorOf(error);
    save.inPlace = error != 0;
  } else {
    save.inPlace = true;
  }
  if (!save.inPlace) save.file.Close();  // ReplaceFileW opens the target itself
}

// The save writes the file a link leads to; a dangling link's file is made, as an empty one.
void WindowsFileService::FollowLink(Save& save) {
  Handle file(CreateFileW(save.target.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file && GetLastError() == ERROR_FILE_NOT_FOUND) {
    file = Handle(CreateFileW(save.target.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    save.created = file && GetLastError() != ERROR_ALREADY_EXISTS;
  }
  if (!file) RaiseLastError();
  save.target = FinalPath(file.Get());
}

// Open for reading too where allowed, to keep the old bytes of a write in place.
void WindowsFileService::OpenTarget(Save& save) {
  const auto open = [&save](DWORD access) {
    return Handle(CreateFileW(save.target.c_str(), access, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  };
  save.file = open(GENERIC_READ | GENERIC_WRITE);
  save.readable = static_cast<bool>(save.file);
  if (!save.file && GetLastError() == ERROR_ACCESS_DENIED) save.file = open(GENERIC_WRITE);
  if (!save.file) RaiseLastError();
  // Only a file is ever written, and one marked read-only is not: replacing it would get round its mark.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(save.file.Get()) != FILE_TYPE_DISK) throw EInOutError(FileAccessDenied);
  if (!GetFileInformationByHandle(save.file.Get(), &info)) RaiseLastError();
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
    throw EInOutError(FileAccessDenied);
  save.attributes = (info.dwFileAttributes & KeptAttributes) != 0 ? info.dwFileAttributes & KeptAttributes
                                                                  : FILE_ATTRIBUTE_NORMAL;
  save.links = info.nNumberOfLinks;
}

void WindowsFileService::Write(FileHandle handle, const std::uint8_t* data, std::size_t count) {
  Save& save = SaveOf(handle);
  // The route is chosen before the first write: only a write in place needs the bytes kept.
  if (save.inPlace) {
    save.bytes.insert(save.bytes.end(), data, data + count);
    return;
  }
  for (std::size_t done = 0; done < count;) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
    DWORD put = 0;
    if (!WriteFile(save.scratch.Get(), data + done, chunk, &put, nullptr)) RaiseLastError();
    if (put == 0) throw ErrorOf(ERROR_WRITE_FAULT);  // no progress would loop for ever
    done += put;
  }
}

void WindowsFileService::Flush(FileHandle handle) {
  Save& save = SaveOf(handle);
  if (save.inPlace) return;  // nothing reaches the target before Commit
  if (!FlushFileBuffers(save.scratch.Get())) RaiseLastError();
}

void WindowsFileService::Commit(FileHandle handle) {
  Save& save = SaveOf(handle);
  if (save.inPlace) {
    WriteInPlace(save);
  } else {
    if (!save.scratch.Close()) RaiseLastError();
    if (save.exists) ReplaceTarget(save);
    else if (!MoveFileExW(save.scratchPath.c_str(), save.target.c_str(), MOVEFILE_WRITE_THROUGH)) RaiseLastError();
    save.scratchPath.clear();
  }
  saves_.erase(handle);
}

void WindowsFileService::Discard(FileHandle handle) noexcept {
  const auto found = saves_.find(handle);
  if (found == saves_.end()) return;
  Drop(found->second);
  saves_.erase(found);
}

WindowsFileService::Save& WindowsFileService::SaveOf(FileHandle handle) {
  const auto found = saves_.find(handle);
  if (found == saves_.end()) throw ErrorOf(ERROR_INVALID_HANDLE);
  return found->second;
}

void WindowsFileService::Drop(Save& save) noexcept {
  save.scratch.Close();
  if (!save.scratchPath.empty()) DeleteFileW(save.scratchPath.c_str());
  save.scratchPath.clear();
  save.file.Close();
  if (save.created) DeleteFileW(save.target.c_str());
  save.created = false;
}

// ReplaceFileW keeps the target's attributes, security and streams. Without a backup name one of its
// failures leaves no file at the target's name, so the old file goes to a backup name beside it.
void WindowsFileService::ReplaceTarget(Save& save) {
  const std::wstring backup = FreeName(save.target);
  const auto temporaries = TemporaryFiles(FolderOf(save.target));
  if (Replace(save.target, save.scratchPath, backup)) {
    DeleteFileW(backup.c_str());
    return;
  }
  const DWORD error = GetLastError();
  PutBack(save.target, backup, temporaries);
  throw ErrorOf(error);
}

void WindowsFileService::WriteInPlace(Save& save) {
  const HANDLE file = save.file.Get();
  if (!save.readable) throw EInOutError(FileAccessDenied);
  // All of the old content: the write covers its start, and the truncation may cut off its end.
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) RaiseLastError();
  std::vector<std::uint8_t> old(static_cast<std::size_t>(size.QuadPart));
  std::size_t got = 0;
  while (got < old.size()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(got);
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(got) >> 32);
    DWORD n = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(old.size() - got, 1u << 30));
    if (!ReadFile(file, old.data() + got, chunk, &n, &at) && GetLastError() != ERROR_HANDLE_EOF) RaiseLastError();
    if (n == 0) break;
    got += n;
  }
  old.resize(got);

  DWORD error = PutAt(file, save.bytes);
  if (error == 0 && !Truncate(file, save.bytes.size())) error = GetLastError();
  if (error == 0 && !Sync(file)) error = GetLastError();
  if (error == 0) return;
  // Best effort; the error that stopped the write is the one worth showing.
  PutAt(file, old);
  Truncate(file, old.size());
  Sync(file);
  throw ErrorOf(error);
}

DWORD WindowsFileService::PutAt(HANDLE file, const std::vector<std::uint8_t>& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD put = 0;
    if (!WriteAt(file, bytes.data() + done, chunk, done, put)) return GetLastError();
    if (put == 0) return ERROR_WRITE_FAULT;  // no progress would loop for ever
    done += put;
  }
  return 0;
}

bool WindowsFileService::WriteAt(HANDLE file, const std::uint8_t* data, DWORD count, std::uint64_t offset,
                                 DWORD& written) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return WriteFile(file, data, count, &written, &at) != 0;
}

bool WindowsFileService::Truncate(HANDLE file, std::uint64_t length) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
  return SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end) != 0;
}

bool WindowsFileService::Sync(HANDLE file) { return FlushFileBuffers(file) != 0; }

bool WindowsFileService::Replace(const std::wstring& target, const std::wstring& scratch, const std::wstring& backup) {
  return ReplaceFileW(target.c_str(), scratch.c_str(), backup.c_str(), 0, nullptr, nullptr) != 0;
}

}  // namespace winshell
