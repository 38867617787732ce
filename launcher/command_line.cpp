// One list of options feeds both the command line text and the argument vector.
#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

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

bool IsHighByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Outside quotes the game's console splits at blanks, tabs and ";", expands "$name" and starts
// a comment at "//"; some of its parsers take a byte of 0x80 or above for a blank.
bool NeedsQuotes(const std::string& text) {
  return text.find_first_of(" \t;$") != std::string::npos || text.find("//") != std::string::npos ||
         std::any_of(text.begin(), text.end(), IsHighByte);
}

Value Text(const std::string& text) { return {text, NeedsQuotes(text) ? "\"" + text + "\"" : text}; }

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

// Quotes do not help here: a double quote ends them, the console ends a command at a line break
// whatever the quotes and takes other control characters for blanks, and the late commands (all
// but the +set triples) are cut at "+" even inside quotes.
std::size_t UnsafeCharacter(const std::string& value, bool isMapName) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    const bool control = (c < 0x20 && c != '\t') || c == 0x7F;
    if (control || c == '"' || (isMapName && c == '+')) return i;
  }
  return std::string::npos;
}

std::string CharacterName(char c) {
  if (c == '"') return "a double quote (\")";
  if (c == '+') return "a plus sign (+)";
  char code[16];
  std::snprintf(code, sizeof code, "character 0x%02X", static_cast<unsigned char>(c));
  return code;
}

forms::ProgramCommand BuildProgramCommand(const LaunchSettings& settings, const std::string& program) {
  return {BuildCommandLine(settings), program, BuildArguments(settings)};
}

}  // namespace kalvr
