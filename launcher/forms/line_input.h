// Sequential line input from a text file, with an end-of-file test before each line.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace forms {

// Text files hold 8-bit text in the system's code page, the program works in UTF-8. A platform
// whose code page is not UTF-8 sets the conversion at start-up; until then lines pass unchanged.
using SystemTextConversion = std::string (*)(const std::string& systemText);
void SetSystemTextConversion(SystemTextConversion toUtf8);

// Lines are read as they are asked for, so a huge file costs no more than the lines used.
// Each failure throws std::runtime_error naming the file, the folder it was looked for in
// and the system's reason; a name that is no regular file (a named pipe, a device, a folder)
// is refused before it is opened.
class LineInput {
 public:
  explicit LineInput(const std::string& path);

  bool AtEnd();

  // A line ends at CR, CR LF or LF; the line end is not part of the line. Lines are
  // split before they are converted, so a code page's bytes never end one.
  std::string ReadLine();

 private:
  // The next byte, or EOF at the end of the file.
  int Next();

  std::string path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace forms
