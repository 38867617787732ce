// The Quake II command line built from the launcher's settings: as one text and as arguments.
#pragma once

#include <cstddef>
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

// The same pieces as the line, one argument each. A text value that Quake II's console
// would split, expand or cut short (a blank, tab, ";", "$", "//" or a byte of 0x80 or above)
// is wrapped in double quotes so that it arrives whole.
std::vector<std::string> BuildArguments(const LaunchSettings& settings);

// The first character of a text value that would reach Quake II as more than that value even
// in quotes, or npos: a double quote, a line break or other control character (a tab aside),
// and in the map name "+", where the game cuts its late commands.
std::size_t UnsafeCharacter(const std::string& value, bool isMapName);

// A character as a message names it: a double quote ("), a plus sign (+), character 0x0B.
std::string CharacterName(char c);

// program is the game in the Quake II folder, as the platform names it.
forms::ProgramCommand BuildProgramCommand(const LaunchSettings& settings, const std::string& program);

}  // namespace kalvr
