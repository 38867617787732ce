// Starting a program on Windows: CreateProcessW with the program's path, never through a shell.
#pragma once

#include "forms/services.h"

namespace kalvr {

class WindowsProgramStart : public forms::ProgramStart {
 public:
  std::string ProgramPath(const std::string& quakeFolder) const override;
  // The arguments go into a command line that the program's run time splits back into them.
  void Start(const forms::ProgramCommand& command) override;
};

}  // namespace kalvr
