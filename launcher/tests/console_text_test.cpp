// Text values that Quake II's console would split, expand or cut: quoted in their argument, or
// refused at the start picture when even quotes would not keep them whole.
#include <gtest/gtest.h>

#include <vector>

#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

using namespace std::string_literals;

// The three values typed or listed as text; each reaches the game as the argument at its index.
enum class Setting { QuakeFolder, GameDir, MapName };

const char* SettingName(Setting setting) {
  switch (setting) {
    case Setting::QuakeFolder: return "QuakeFolder";
    case Setting::GameDir: return "GameDir";
    case Setting::MapName: return "MapName";
  }
  return "";
}

// The line of the values at start with the three text values put in.
std::string LineWith(const std::string& folder, const std::string& gameDir, const std::string& mapName) {
  return folder + "\\quake2 +set basedir " + folder + " +set game " + gameDir +
         " +set deathmatch 1 +set dmflags  0 +set timelimit  0 +set fraglimit  0 +map " + mapName +
         " +set teamplay  0 +set listen 1";
}

class ConsoleTextTest : public LauncherTest {
 protected:
  // Loads two maps and gives the setting its value; a map name comes from the second line of maps.lst.
  void Enter(Setting setting, const std::string& value) {
    const std::string secondMap = setting == Setting::MapName ? value : "arena2";
    LoadWith("arena1 \"Arena One\"\r\n" + secondMap + " \"Chosen\"\r\n");
    form.Combo2.SetListIndex(1);
    if (setting == Setting::QuakeFolder) form.Text1.SetText(value);
    if (setting == Setting::GameDir) form.Text2.SetText(value);
  }

  std::string Folder() const { return form.Text1.Text(); }
  std::string GameDir() const { return form.Text2.Text(); }
  std::string MapName() const { return form.MapNames()[form.Combo2.ListIndex()]; }
};

struct Fragment {
  const char* name;
  std::string text;
  bool quoted;
};

// Each is put inside a value, as in "kv;mod".
const Fragment fragments[] = {
    {"Blank", " ", true},
    {"Tab", "\t", true},
    {"Semicolon", ";", true},
    {"Dollar", "$", true},
    {"DoubleSlash", "//", true},
    {"Byte80", "\x80", true},
    {"ByteE9", "\xe9", true},
    {"ByteFF", "\xff", true},
    {"Slash", "/", false},
    {"Backslash", "\\", false},
    {"Minus", "-", false},
    {"Plus", "+", false},  // a map name with "+" is refused instead
};

struct StartedCase {
  Setting setting;
  Fragment fragment;
};

std::ostream& operator<<(std::ostream& out, const StartedCase& c) {
  return out << SettingName(c.setting) << " with " << c.fragment.name;
}

std::vector<StartedCase> StartedCases() {
  std::vector<StartedCase> cases;
  for (Setting setting : {Setting::QuakeFolder, Setting::GameDir, Setting::MapName}) {
    for (const Fragment& fragment : fragments) {
      if (setting != Setting::MapName || fragment.text != "+") cases.push_back({setting, fragment});
    }
  }
  return cases;
}

class QuotedArgumentTest : public ConsoleTextTest, public ::testing::WithParamInterface<StartedCase> {};

TEST_P(QuotedArgumentTest, ArrivesWholeAndTheLineStaysAsTyped) {
  const StartedCase& c = GetParam();
  const std::string value = "kv" + c.fragment.text + "mod";
  Enter(c.setting, value);
  form.Picture2.Click();
  ASSERT_EQ(programs.started.size(), 1u) << (messages.shown.empty() ? "" : messages.shown[0].text);
  const forms::ProgramCommand& command = programs.started[0];
  EXPECT_EQ(command.commandLine, LineWith(Folder(), GameDir(), MapName()));
  const std::size_t index = c.setting == Setting::QuakeFolder ? 2 : c.setting == Setting::GameDir ? 5 : 19;
  ASSERT_EQ(command.arguments.size(), 26u);
  EXPECT_EQ(command.arguments[index], c.fragment.quoted ? Quoted(value) : value);
  EXPECT_EQ(command.program, Folder() + "/quake2") << "the program's path is never quoted";
  EXPECT_TRUE(form.Closed());
}

INSTANTIATE_TEST_SUITE_P(InEachValue, QuotedArgumentTest, ::testing::ValuesIn(StartedCases()),
                         [](const ::testing::TestParamInfo<StartedCase>& info) {
                           return std::string(SettingName(info.param.setting)) + "_" + info.param.fragment.name;
                         });

struct RefusedCase {
  const char* name;
  Setting setting;
  std::string value;
  std::string label;
  std::string character;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.name; }

// A map name holds no double quote and no line end: maps.lst ends it there.
const RefusedCase refusedCases[] = {
    {"FolderDoubleQuote", Setting::QuakeFolder, "c:\\my \"q2", "Location of Quake II:", "a double quote (\")"},
    {"FolderLineFeed", Setting::QuakeFolder, "c:\\q2\n+set rcon_password x", "Location of Quake II:",
     "character 0x0A"},
    {"FolderVerticalTab", Setting::QuakeFolder, "c:\\q2\v", "Location of Quake II:", "character 0x0B"},
    {"GameDirDoubleQuote", Setting::GameDir, "my \"mod", "Kalvarine game dir:", "a double quote (\")"},
    {"GameDirLineFeed", Setting::GameDir, "kv\nquit", "Kalvarine game dir:", "character 0x0A"},
    {"GameDirCarriageReturn", Setting::GameDir, "kv\rquit", "Kalvarine game dir:", "character 0x0D"},
    {"GameDirUnitSeparator", Setting::GameDir, "kv\x1fmod", "Kalvarine game dir:", "character 0x1F"},
    {"GameDirDelete", Setting::GameDir, "kv\x7fmod", "Kalvarine game dir:", "character 0x7F"},
    {"MapVerticalTabs", Setting::MapName, "q2dm1;set\vrcon_password\vpwned", "Map:", "character 0x0B"},
    {"MapNul", Setting::MapName, "q2\0dm1"s, "Map:", "character 0x00"},
    {"MapEscape", Setting::MapName, "q2dm1\x1b", "Map:", "character 0x1B"},
    {"MapDelete", Setting::MapName, "q2dm1\x7f", "Map:", "character 0x7F"},
    {"MapPlus", Setting::MapName, "q2dm1+set", "Map:", "a plus sign (+)"},
    {"MapPlusInQuotes", Setting::MapName, "q2 dm1+x", "Map:", "a plus sign (+)"},
};

class RefusedValueTest : public ConsoleTextTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValueTest, NamesSettingAndCharacterAndKeepsTheLauncherOpen) {
  const RefusedCase& c = GetParam();
  Enter(c.setting, c.value);
  form.Combo1.SetListIndex(1);
  form.Check2.Click();
  const std::string folder = Folder();
  const std::string gameDir = GameDir();

  form.Picture2.Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Quake II was not started: \"" + c.label + "\" contains " + c.character +
                                        ", which Quake II would not read as part of the setting.\n"
                                        "Change the setting and try again.");
  EXPECT_EQ(messages.shown[0].title, "Error!");
  EXPECT_TRUE(programs.started.empty());
  EXPECT_FALSE(form.Closed());
  EXPECT_EQ(Folder(), folder);
  EXPECT_EQ(GameDir(), gameDir);
  EXPECT_EQ(form.Combo1.ListIndex(), 1);
  EXPECT_EQ(form.Combo2.ListIndex(), 1);
  EXPECT_EQ(form.Check2.Value(), 1);
  EXPECT_EQ(form.DmFlags(), 4);

  // Once the setting is mended, the same window starts the game.
  if (c.setting == Setting::QuakeFolder) form.Text1.SetText("c:\\quake2");
  if (c.setting == Setting::GameDir) form.Text2.SetText("kalvr");
  if (c.setting == Setting::MapName) form.Combo2.SetListIndex(0);
  form.Picture2.Click();
  EXPECT_EQ(programs.started.size(), 1u);
  EXPECT_TRUE(form.Closed());
}

INSTANTIATE_TEST_SUITE_P(EvenQuoted, RefusedValueTest, ::testing::ValuesIn(refusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kalvr::testing
