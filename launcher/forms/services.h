// The platform services the form calls: message boxes and starting another program.
#pragma once

#include <string>
#include <vector>

namespace forms {

// A modal box with a title, a text, an OK button and no icon.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void MsgBox(const std::string& text, const std::string& title) = 0;
};

// One program to start, given both ways: as a single command line (how the
// game reads it on Windows) and as a program path with its arguments.
struct ProgramCommand {
  std::string commandLine;
  std::string program;
  std::vector<std::string> arguments;  // without the program itself
};

// Starts a program and returns at once, without waiting for it.
class ProgramStart {
 public:
  virtual ~ProgramStart() = default;
  // The game's program in the Quake II folder, as this system names and finds it.
  virtual std::string ProgramPath(const std::string& quakeFolder) const = 0;
  // Throws std::system_error when the program cannot be started.
  virtual void Start(const ProgramCommand& command) = 0;
};

}  // namespace forms
