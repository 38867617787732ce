// Backslashes are literal unless a double quote follows them: then each one is doubled, and a
// quote that belongs to the piece gets one more backslash.
#include "windows/command_line_encoding.h"

namespace kalvr {
namespace {

bool NeedsQuotes(const std::string& piece) { return piece.empty() || piece.find_first_of(" \t\"") != std::string::npos; }

}  // namespace

std::string EncodeArgument(const std::string& piece) {
  if (!NeedsQuotes(piece)) return piece;
  std::string encoded = "\"";
  std::size_t backslashes = 0;
  for (char c : piece) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    encoded.append(backslashes, '\\');
    backslashes = 0;
    encoded += c;
  }
  // The closing quote must not be taken for one of the piece's own.
  encoded.append(backslashes * 2, '\\');
  encoded += '"';
  return encoded;
}

std::string EncodeCommandLine(const std::string& program, const std::vector<std::string>& arguments) {
  // A path holds no double quote, so quoting it whole when it has a blank is enough.
  bool quoted = program.find_first_of(" \t") != std::string::npos;
  std::string line;
  if (quoted) line += '"';
  line += program;
  if (quoted) line += '"';
  for (const std::string& argument : arguments) {
    line += ' ';
    line += EncodeArgument(argument);
  }
  return line;
}

}  // namespace kalvr
