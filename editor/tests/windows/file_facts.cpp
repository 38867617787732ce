// File facts through the Windows calls themselves: std::filesystem knows no file index or link count here.
#include "file_facts.h"

#include <gtest/gtest.h>

namespace testing_support {

void PrintTo(const FileFacts& f, std::ostream* out) {
  *out << "{volume " << f.volume << ", index " << f.index << ", links " << f.links << ", attributes 0x" << std::hex
       << f.attributes << std::dec << '}';
}

FileFacts FactsOf(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(Prefixed(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
  EXPECT_TRUE(known) << path << ": error " << GetLastError();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
          info.nNumberOfLinks, info.dwFileAttributes};
}

std::wstring Prefixed(const std::filesystem::path& path) {
  return L"\\\\?\\" + path.lexically_normal().make_preferred().wstring();
}

void WriteLong(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const HANDLE file = CreateFileW(Prefixed(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path << ": error " << GetLastError();
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  EXPECT_EQ(written, bytes.size());
  CloseHandle(file);
}

std::vector<std::uint8_t> ReadLong(const std::filesystem::path& path) {
  const HANDLE file = CreateFileW(Prefixed(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<std::uint8_t> bytes(1 << 16);
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

HeldOpen::HeldOpen(const std::filesystem::path& path)
    : handle_(CreateFileW(Prefixed(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr)) {}

HeldOpen::~HeldOpen() {
  if (Held()) CloseHandle(handle_);
}

}  // namespace testing_support
