// Reading a text file line by line.
#include "forms/line_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace forms {
namespace {

SystemTextConversion systemToUtf8 = nullptr;

[[noreturn]] void ThrowUnreadable(const std::string& path, const std::string& reason) {
  std::filesystem::path full = std::filesystem::absolute(path);
  throw std::runtime_error("Cannot read the file \"" + full.filename().string() + "\" in the folder \"" +
                           full.parent_path().string() + "\":\n" + reason + ".");
}

[[noreturn]] void ThrowUnreadable(const std::string& path, int error) { ThrowUnreadable(path, std::strerror(error)); }

// Why a name that exists, followed through links, is no file to read lines from; empty for a regular file.
std::string NotARegularFile(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  switch (type) {
    case file_type::regular: return "";
    case file_type::directory: return "Is a directory";
    case file_type::fifo: return "Is a named pipe, not a regular file";
    case file_type::block:
    case file_type::character: return "Is a device, not a regular file";
    case file_type::socket: return "Is a socket, not a regular file";
    default: return "Is not a regular file";
  }
}

// Opening a named pipe waits for a writer and a device may never end, so the name is looked at
// before it is opened. A name that cannot be looked at is left to the open, which says why.
std::FILE* OpenRegularFile(const std::string& path) {
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!error && status.type() != std::filesystem::file_type::not_found) {
    std::string reason = NotARegularFile(status.type());
    if (!reason.empty()) ThrowUnreadable(path, reason);
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) ThrowUnreadable(path, errno);
  return file;
}

}  // namespace

void SetSystemTextConversion(SystemTextConversion toUtf8) { systemToUtf8 = toUtf8; }

LineInput::LineInput(const std::string& path) : path_(path), file_(OpenRegularFile(path), &std::fclose) {}

int LineInput::Next() {
  const int c = std::getc(file_.get());
  if (c == EOF && std::ferror(file_.get())) ThrowUnreadable(path_, errno);
  return c;
}

bool LineInput::AtEnd() {
  const int c = Next();
  if (c == EOF) return true;
  std::ungetc(c, file_.get());
  return false;
}

std::string LineInput::ReadLine() {
  std::string line;
  for (int c = Next(); c != EOF; c = Next()) {
    if (c == '\n') break;
    if (c == '\r') {
      const int after = Next();
      if (after != '\n' && after != EOF) std::ungetc(after, file_.get());
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return systemToUtf8 ? systemToUtf8(line) : line;
}

}  // namespace forms
