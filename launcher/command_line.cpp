// One list of options feeds both the command line text and the argument vector.
#include "command_line.h"

#include <cctype>

#include "forms/numbers.h"

namespace kalvr {
namespace {

// A value as it goes into the line and as it goes into its own argument.
struct Value {
  std::string line;
  std::string argument;
};

struct Option {
  std::string command;  // "+set" or "+map"
  std::string name;     // the cvar; empty for "+map"
  Value value;
};

Value Text(const std::string& text) {
  bool holdsBlank = text.find_first_of(" \t") != std::string::npos;
  return {text, holdsBlank ? "\"" + text + "\"" : text};
}

Value Number(double number) {
  std::string text = forms::Str(number);
  return {text, text[0] == ' ' ? text.substr(1) : text};
}

Value Literal(const std::string& text) { return {text, text}; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<Option> Options(const LaunchSettings& s) {
  return {
      {"+set", "basedir", Text(s.quakeFolder)},
      {"+set", "game", Text(s.gameDir)},
      {"+set", "deathmatch", Literal("1")},
      {"+set", "dmflags", Number(s.dmFlags)},
      {"+set", "timelimit", Number(s.timeLimit)},
      {"+set", "fraglimit", Number(s.fragLimit)},
      {"+map", "", Text(s.mapName)},
      {"+set", "teamplay", Number(s.teamPlay)},
      {"+set", Lower(s.serverType), Literal("1")},
  };
}

}  // namespace

std::string BuildCommandLine(const LaunchSettings& settings) {
  std::string line = settings.quakeFolder + "\\quake2";
  for (const Option& option : Options(settings)) {
    line += " " + option.command + " ";
    if (!option.name.empty()) line += option.name + " ";
    line += option.value.line;
  }
  return line;
}

std::vector<std::string> BuildArguments(const LaunchSettings& settings) {
  std::vector<std::string> arguments;
  for (const Option& option : Options(settings)) {
    arguments.push_back(option.command);
    if (!option.name.empty()) arguments.push_back(option.name);
    arguments.push_back(option.value.argument);
  }
  return arguments;
}

forms::ProgramCommand BuildProgramCommand(const LaunchSettings& settings, const std::string& program) {
  return {BuildCommandLine(settings), program, BuildArguments(settings)};
}

}  // namespace kalvr
