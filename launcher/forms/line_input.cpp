// Reading a text file line by line.
#include "forms/line_input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace forms {
namespace {

SystemTextConversion systemToUtf8 = nullptr;

[[noreturn]] void ThrowUnreadable(const std::string& path, int error) {
  std::filesystem::path full = std::filesystem::absolute(path);
  throw std::runtime_error("Cannot read the file \"" + full.filename().string() + "\" in the folder \"" +
                           full.parent_path().string() + "\":\n" + std::strerror(error) + ".");
}

}  // namespace

void SetSystemTextConversion(SystemTextConversion toUtf8) { systemToUtf8 = toUtf8; }

LineInput::LineInput(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "rb"), &std::fclose) {
  if (!file_) ThrowUnreadable(path, errno);
}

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
