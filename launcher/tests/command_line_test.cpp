// LaunchGame: the Quake II command line, to the blank, and the argument vector built from the same pieces.
#include <gtest/gtest.h>

#include <functional>

#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

const char* const threeMaps = "arena1 \"Arena One\"\r\narena2 \"Arena Two\"\r\narena3 \"Arena Three\"\r\n";

const std::string lineAtStart =
    R"(c:\quake2\quake2 +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map arena1 +set teamplay  0 +set listen 1)";

class CommandLineTest : public LauncherTest {
 protected:
  const forms::ProgramCommand& Launch() {
    form.LaunchGame();
    if (programs.started.size() != 1) throw std::logic_error("expected exactly one start");
    return programs.started[0];
  }
};

TEST_F(CommandLineTest, ValuesAtStart) {
  LoadWith(threeMaps);
  EXPECT_EQ(Launch().commandLine, lineAtStart);
  EXPECT_TRUE(form.Closed());
}

TEST_F(CommandLineTest, DedicatedServerOnTheThirdMap) {
  LoadWith(threeMaps);
  form.Text1.SetText(R"(d:\games\q2)");
  form.Combo1.SetListIndex(1);
  form.Combo2.SetListIndex(2);
  form.Combo3.SetListIndex(2);
  form.Text3.SetText("20");
  form.Text4.SetText("2.5");
  Box("Falling Damage").Click();
  Box("Weapons Stay").Click();
  EXPECT_EQ(
      Launch().commandLine,
      R"(d:\games\q2\quake2 +set basedir d:\games\q2 +set game kalvr +set deathmatch 1 +set dmflags  12 +set timelimit  20 +set fraglimit  2.5 +map arena3 +set teamplay  2 +set dedicated 1)");
}

struct EditCase {
  const char* what;
  std::function<void(Form1&)> edit;
  std::string line;
};

std::ostream& operator<<(std::ostream& out, const EditCase& c) { return out << c.what; }

class CommandLineEditTest : public CommandLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(CommandLineEditTest, GoesIntoTheLineAsTyped) {
  LoadWith(threeMaps);
  GetParam().edit(form);
  EXPECT_EQ(Launch().commandLine, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CommandLineEditTest,
    ::testing::Values(
        EditCase{"negative time limit", [](Form1& f) { f.Text3.SetText("-5"); },
                 R"(c:\quake2\quake2 +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit -5 +set fraglimit  0 +map arena1 +set teamplay  0 +set listen 1)"},
        EditCase{"time limit without a number", [](Form1& f) { f.Text3.SetText("abc"); }, lineAtStart},
        EditCase{"fractional time limit", [](Form1& f) { f.Text3.SetText("0.5"); },
                 R"(c:\quake2\quake2 +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit  .5 +set fraglimit  0 +map arena1 +set teamplay  0 +set listen 1)"},
        EditCase{"negative fractional frag limit", [](Form1& f) { f.Text4.SetText("-0.25"); },
                 R"(c:\quake2\quake2 +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit -.25 +map arena1 +set teamplay  0 +set listen 1)"},
        EditCase{"folder with a final backslash", [](Form1& f) { f.Text1.SetText(R"(c:\quake2\)"); },
                 R"(c:\quake2\\quake2 +set basedir c:\quake2\ +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map arena1 +set teamplay  0 +set listen 1)"},
        EditCase{"blanks in the folders",
                 [](Form1& f) {
                   f.Text1.SetText(R"(c:\program files\quake2)");
                   f.Text2.SetText("my mod");
                 },
                 R"(c:\program files\quake2\quake2 +set basedir c:\program files\quake2 +set game my mod +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map arena1 +set teamplay  0 +set listen 1)"},
        EditCase{"empty game directory", [](Form1& f) { f.Text2.SetText(""); },
                 R"(c:\quake2\quake2 +set basedir c:\quake2 +set game  +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map arena1 +set teamplay  0 +set listen 1)"},
        EditCase{"second team-play rule", [](Form1& f) { f.Combo3.SetListIndex(1); },
                 R"(c:\quake2\quake2 +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map arena1 +set teamplay  1 +set listen 1)"},
        EditCase{"maximum players and host name are never read",
                 [](Form1& f) {
                   f.Text5.SetText("16");
                   f.Text6.SetText("myhost");
                 },
                 lineAtStart}));

TEST_F(CommandLineTest, EmptyMapNameLeavesTwoBlanks) {
  LoadWith("\r\narena2 \"Arena Two\"\r\n");
  EXPECT_EQ(
      Launch().commandLine,
      R"(c:\quake2\quake2 +set basedir c:\quake2 +set game kalvr +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map  +set teamplay  0 +set listen 1)");
}

TEST_F(CommandLineTest, ArgumentsArePiecesOfTheLine) {
  LoadWith(threeMaps);
  form.Text1.SetText("/games/quake 2");
  form.Text2.SetText("");
  form.Text3.SetText("-5");
  form.Text4.SetText("0.25");
  form.Combo1.SetListIndex(1);
  form.Combo2.SetListIndex(2);
  form.Combo3.SetListIndex(2);
  Box("Falling Damage").Click();
  Box("Weapons Stay").Click();
  const forms::ProgramCommand& command = Launch();
  EXPECT_EQ(command.program, "/games/quake 2/quake2");
  EXPECT_EQ(command.arguments,
            (std::vector<std::string>{"+set", "basedir", "\"/games/quake 2\"", "+set", "game", "", "+set",
                                      "deathmatch", "1", "+set", "dmflags", "12", "+set", "timelimit", "-5",
                                      "+set", "fraglimit", ".25", "+map", "arena3", "+set", "teamplay", "2",
                                      "+set", "dedicated", "1"}));
}

}  // namespace
}  // namespace kalvr::testing
