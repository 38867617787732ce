// Reading a text file whole and handing it out line by line.
#include "forms/line_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace forms {
namespace {

[[noreturn]] void ThrowUnreadable(const std::string& path, int error) {
  std::filesystem::path full = std::filesystem::absolute(path);
  throw std::runtime_error("Cannot read the file \"" + full.filename().string() + "\" in the folder \"" +
                           full.parent_path().string() + "\":\n" + std::strerror(error) + ".");
}

}  // namespace

LineInput::LineInput(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) ThrowUnreadable(path, errno);
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text_.append(buffer, count);
  if (std::ferror(file.get())) ThrowUnreadable(path, errno);
}

std::string LineInput::ReadLine() {
  std::size_t end = text_.find_first_of("\r\n", position_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(position_, end - position_);
  position_ = end;
  if (position_ < text_.size()) {
    char ending = text_[position_++];
    if (ending == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
  }
  return line;
}

}  // namespace forms
