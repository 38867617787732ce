// A Windows program gets one command line and splits it itself. This writes the line that the
// C run time's standard splitting (CommandLineToArgvW's rules) turns back into exactly the
// given pieces. A piece without blank, tab or double quote stays as it is and an empty piece
// becomes "", so a game that splits at blanks and ignores quoting still reads those pieces.
#pragma once

#include <string>
#include <vector>

namespace kalvr {

// One argument: bare, or in double quotes with backslashes doubled only where a quote follows.
std::string EncodeArgument(const std::string& piece);

// The program's path comes first; the run time takes it up to the closing quote, escapes and all.
std::string EncodeCommandLine(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace kalvr
