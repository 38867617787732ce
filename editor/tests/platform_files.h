// The real file service of the platform the tests run on, and what the tests of every platform need
// to know of it; tests/linux/ and tests/windows/ define what is declared here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "windows/windows_files.h"
#else
#include "linux/posix_files.h"
#endif

namespace testing_support {

#ifdef _WIN32
using RealFileService = winshell::WindowsFileService;
#else
using RealFileService = view::PosixFileService;
#endif

// The real service, with a fault inside a write in place: the chosen call fails once with the chosen
// system error (an errno, or a GetLastError value), a write after putting the first half of its bytes
// on the disk.
class InPlaceFaults : public RealFileService {
 public:
  enum class Call { None, Write, Truncate, Sync };
  void FailOnce(Call call, int error) {
    call_ = call;
    error_ = error;
  }

 protected:
#ifdef _WIN32
  bool WriteAt(HANDLE file, const std::uint8_t* data, DWORD count, std::uint64_t offset, DWORD& written) override;
  bool Truncate(HANDLE file, std::uint64_t length) override;
  bool Sync(HANDLE file) override;
#else
  ssize_t WriteAt(int file, const std::uint8_t* data, std::size_t count, off_t offset) override;
  int Truncate(int file, off_t length) override;
  int Sync(int file) override;
#endif

 private:
  // True once for the chosen call, which then fails with error_.
  bool Fails(Call call);
  // True once for a write of more than one byte when writes fail: it puts half of them on the disk first.
  bool WritesHalf(std::size_t count);
  Call call_ = Call::None;
  int error_ = 0;
  bool halfWritten_ = false;
};

// A system error by its name, and the message the user reads for it.
struct SystemErrorCase {
  int error;
  const char* name;
  std::string message;
};
inline void PrintTo(const SystemErrorCase& c, std::ostream* out) { *out << c.name; }

// Every value the service names, and unnamed ones, one of which has the number of a named I/O code.
extern const std::vector<SystemErrorCase> SystemErrorCases;

// The descriptors the process holds (on Windows, its file and folder handles): a leaked one would
// surface only after many failures, as "Too many open files".
std::size_t OpenHandles();

}  // namespace testing_support
