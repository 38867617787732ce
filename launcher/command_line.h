// The Quake II command line built from the launcher's settings: as one text and as arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/services.h"

namespace kalvr {

// The values read from the form at the moment of the start.
struct LaunchSettings {
  std::string quakeFolder;
  std::string gameDir;
  std::int16_t dmFlags = 0;
  double timeLimit = 0;
  double fragLimit = 0;
  std::string mapName;
  int teamPlay = 0;
  std::string serverType;  // "Listen" or "Dedicated"
};

// The whole line, to the blank: "<folder>\quake2 +set basedir <folder> ...".
std::string BuildCommandLine(const LaunchSettings& settings);

// The same pieces as the line, one argument each; a value holding a blank is
// wrapped in double quotes so that Quake II reads it as one value.
std::vector<std::string> BuildArguments(const LaunchSettings& settings);

// program is the game in the Quake II folder, as the platform names it.
forms::ProgramCommand BuildProgramCommand(const LaunchSettings& settings, const std::string& program);

}  // namespace kalvr
