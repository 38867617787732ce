// posix_spawn reports a failed exec as its result, so a missing program shows before the launcher ends.
#include "linux/posix_program_start.h"

#include <spawn.h>

#include <system_error>
#include <vector>

extern char** environ;

namespace kalvr {

// A relative folder starts with "./", so a folder named "-x" reaches a script's interpreter as a
// path, not an option, and an empty folder means the current one, not the root.
std::string PosixProgramStart::ProgramPath(const std::string& quakeFolder) const {
  if (quakeFolder.empty()) return "./quake2";
  if (quakeFolder.front() == '/') return quakeFolder + "/quake2";
  return "./" + quakeFolder + "/quake2";
}

void PosixProgramStart::Start(const forms::ProgramCommand& command) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(command.program.c_str()));
  for (const std::string& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // Not waited for: the launcher ends right after a start, and init adopts the game.
  pid_t pid;
  int error = posix_spawn(&pid, command.program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) throw std::system_error(error, std::generic_category(), command.program);
}

}  // namespace kalvr
