// What Windows tells of a file in a test: which file it is, how many names it has, its attributes;
// paths past MAX_PATH; and a file held open by another program.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct FileFacts {
  DWORD volume = 0;
  std::uint64_t index = 0;  // the same file keeps it; a file that replaced it has another
  DWORD links = 0;
  DWORD attributes = 0;
  bool operator==(const FileFacts&) const = default;
};

void PrintTo(const FileFacts& f, std::ostream* out);
FileFacts FactsOf(const std::filesystem::path& path);

// The \\?\ form of an absolute path, which the calls take past MAX_PATH.
std::wstring Prefixed(const std::filesystem::path& path);
void WriteLong(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadLong(const std::filesystem::path& path);

// The file open without sharing, as another program may hold it, until the lock goes.
class HeldOpen {
 public:
  explicit HeldOpen(const std::filesystem::path& path);
  ~HeldOpen();
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

}  // namespace testing_support
