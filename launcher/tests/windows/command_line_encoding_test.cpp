// The Windows command line: the system's own splitting gives back every piece, and a game that
// only splits at blanks still gets every piece that holds no blank.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <random>
#include <string>
#include <vector>

#include "command_line.h"
#include "windows/command_line_encoding.h"
#include "windows/windows_text.h"

namespace kalvr {
namespace {

// The line split as the C run time splits a program's command line, program first.
std::vector<std::string> SplitBySystem(const std::string& line) {
  int count = 0;
  wchar_t** pieces = CommandLineToArgvW(Utf16(line).c_str(), &count);
  std::vector<std::string> split;
  for (int i = 0; i < count; ++i) split.push_back(Utf8(pieces[i]));
  LocalFree(pieces);
  return split;
}

// The line as an engine of the classic kind reads it: pieces between single blanks.
std::vector<std::string> SplitAtBlanks(const std::string& line) {
  std::vector<std::string> split;
  std::size_t start = 0;
  for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1) {
    split.push_back(line.substr(start, blank - start));
  }
  split.push_back(line.substr(start));
  return split;
}

struct EncodingCase {
  const char* what;
  std::string piece;
  std::string encoded;
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.what; }

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, WritesThePieceSoTheSystemReadsItBack) {
  const EncodingCase& c = GetParam();
  EXPECT_EQ(EncodeArgument(c.piece), c.encoded);
  EXPECT_EQ(SplitBySystem("q2.exe " + EncodeArgument(c.piece)), (std::vector<std::string>{"q2.exe", c.piece}));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, EncodingTest,
    ::testing::Values(EncodingCase{"plain", "+set", "+set"},
                      EncodingCase{"empty", "", R"("")"},
                      EncodingCase{"backslashes without a quote stay", R"(c:\quake2\)", R"(c:\quake2\)"},
                      EncodingCase{"blank", "my mod", R"("my mod")"},
                      EncodingCase{"tab", "my\tmod", "\"my\tmod\""},
                      EncodingCase{"quote alone", R"(a"b)", R"("a\"b")"},
                      EncodingCase{"quoted folder", R"("c:\my games\quake2")", R"("\"c:\my games\quake2\"")"},
                      EncodingCase{"quoted folder with a final backslash", R"("c:\my games\")",
                                   R"("\"c:\my games\\\"")"},
                      EncodingCase{"final backslashes before the closing quote", R"(c:\my games\\)",
                                   R"("c:\my games\\\\")"},
                      EncodingCase{"backslashes before a quote", R"(a\\"b c)", R"("a\\\\\"b c")"},
                      EncodingCase{"server share", R"(\\server\my share)", R"("\\server\my share")"},
                      EncodingCase{"not ASCII", "ar\xc3\xa9na \xe2\x82\xac", "\"ar\xc3\xa9na \xe2\x82\xac\""}));

TEST(CommandLineEncodingTest, ProgramWithABlankIsTakenWhole) {
  std::string program = R"(c:\my games\quake2\quake2.exe)";
  EXPECT_EQ(EncodeCommandLine(program, {"+map", "a b"}), R"("c:\my games\quake2\quake2.exe" +map "a b")");
  EXPECT_EQ(SplitBySystem(EncodeCommandLine(program, {"+map", "a b"})),
            (std::vector<std::string>{program, "+map", "a b"}));
  EXPECT_EQ(EncodeCommandLine(R"(c:\quake2\\quake2.exe)", {}), R"(c:\quake2\\quake2.exe)");
}

// Pieces drawn from the characters the rules care about give back the same pieces.
TEST(CommandLineEncodingTest, RandomPiecesComeBackWhole) {
  const std::vector<std::string> alphabet = {"a", "Z", " ", "\t", "\"", "\\", "\\\\", "\xc3\xa9", "+"};
  std::mt19937 random(20240612);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> pieces(random() % 6);
    for (std::string& piece : pieces) {
      for (int n = random() % 7; n > 0; --n) piece += alphabet[random() % alphabet.size()];
    }
    std::string line = EncodeCommandLine(R"(c:\q 2\quake2.exe)", pieces);
    std::vector<std::string> expected = pieces;
    expected.insert(expected.begin(), R"(c:\q 2\quake2.exe)");
    ASSERT_EQ(SplitBySystem(line), expected) << "round " << round << ": " << line;
  }
}

LaunchSettings SettingsAtStart() {
  LaunchSettings settings;
  settings.quakeFolder = R"(c:\quake2)";
  settings.gameDir = "kalvr";
  settings.mapName = "arena1";
  settings.serverType = "Listen";
  return settings;
}

// An engine that splits at blanks reads the same pieces from this line as from the joined line.
TEST(CommandLineEncodingTest, EngineSplittingAtBlanksGetsEveryPiece) {
  LaunchSettings settings = SettingsAtStart();
  settings.dmFlags = 12;
  settings.timeLimit = -5;
  settings.fragLimit = 0.25;
  std::vector<std::string> arguments = BuildArguments(settings);
  std::string line = EncodeCommandLine(R"(c:\quake2\quake2.exe)", arguments);
  EXPECT_EQ(line,
            R"(c:\quake2\quake2.exe +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags 12 )"
            R"(+set timelimit -5 +set fraglimit .25 +map arena1 +set teamplay 0 +set listen 1)");
  std::vector<std::string> split = SplitAtBlanks(line);
  EXPECT_EQ(std::vector<std::string>(split.begin() + 1, split.end()), arguments);
}

TEST(CommandLineEncodingTest, EmptyValueReachesAnEngineSplittingAtBlanksAsTwoQuotes) {
  LaunchSettings settings = SettingsAtStart();
  settings.gameDir = "";
  settings.mapName = "";
  std::vector<std::string> split = SplitAtBlanks(EncodeCommandLine(R"(c:\quake2\quake2.exe)", BuildArguments(settings)));
  ASSERT_EQ(split.size(), 27u);
  EXPECT_EQ(split[5], "game");
  EXPECT_EQ(split[6], R"("")");
  EXPECT_EQ(split[19], "+map");
  EXPECT_EQ(split[20], R"("")");
}

}  // namespace
}  // namespace kalvr
