// Sequential line input from a text file, with an end-of-file test before each line.
#pragma once

#include <cstddef>
#include <string>

namespace forms {

class LineInput {
 public:
  // Reads the whole file at once, so a failure shows before any line is used.
  // Throws std::runtime_error naming the file, the folder it was looked for in
  // and the system's reason.
  explicit LineInput(const std::string& path);

  bool AtEnd() const { return position_ >= text_.size(); }

  // A line ends at CR, CR LF or LF; the line end is not part of the line.
  std::string ReadLine();

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace forms
