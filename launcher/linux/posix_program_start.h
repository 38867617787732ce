// Starting a program on POSIX: posix_spawn with an argument vector, no shell, no waiting.
#pragma once

#include "forms/services.h"

namespace kalvr {

class PosixProgramStart : public forms::ProgramStart {
 public:
  std::string ProgramPath(const std::string& quakeFolder) const override;
  void Start(const forms::ProgramCommand& command) override;
};

}  // namespace kalvr
