// Starting Quake II for real through posix_spawn: a fake quake2 records what it was given.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "launcher_fixture.h"
#include "linux/posix_program_start.h"

namespace kalvr::testing {
namespace {

namespace fs = std::filesystem;

// Writes its arguments one a line, then renames the file, so a reader never sees half of it.
const char* const fakeQuake2 =
    "#!/bin/sh\n"
    "out=\"$(dirname \"$0\")/arguments\"\n"
    "printf '%s\\n' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n";

class ProgramStartTest : public ::testing::Test {
 protected:
  ProgramStartTest() : quakeFolder(folder.Path() / "quake two") { fs::create_directory(quakeFolder); }

  void InstallFake(fs::perms permissions = fs::perms::owner_all) {
    WriteFile(quakeFolder / "quake2", fakeQuake2);
    fs::permissions(quakeFolder / "quake2", permissions);
  }

  void LoadWith(const std::string& mapList) {
    WriteFile(folder.Path() / "maps.lst", mapList);
    form.Load();
    form.Text1.SetText(quakeFolder.string());
  }

  std::vector<std::string> RecordedArguments() { return ReadRecordedArguments(quakeFolder / "arguments"); }

  ScratchFolder folder;
  fs::path quakeFolder;
  RecordedMessageBoxes messages;
  PosixProgramStart programs;
  Form1 form{messages, programs};
};

TEST_F(ProgramStartTest, EachPieceArrivesAsOneArgument) {
  InstallFake();
  LoadWith("arena1 \"Arena One\"\n");
  form.Text2.SetText("");
  form.Text3.SetText("-5");
  form.Text4.SetText("0.25");
  form.Picture2.Click();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(form.Closed());
  std::string quotedFolder = Quoted(quakeFolder.string());
  EXPECT_EQ(RecordedArguments(),
            (std::vector<std::string>{"+set", "basedir", quotedFolder, "+set", "game", "", "+set", "deathmatch",
                                      "1", "+set", "dmflags", "0", "+set", "timelimit", "-5", "+set",
                                      "fraglimit", ".25", "+map", "arena1", "+set", "teamplay", "0", "+set",
                                      "listen", "1"}));
}

class ShellTextTest : public ProgramStartTest, public ::testing::WithParamInterface<const char*> {};

// A map name that a shell would act on arrives as it stands and runs nothing; {} is the marker's path.
TEST_P(ShellTextTest, MapNameArrivesLiterallyAndRunsNothing) {
  InstallFake();
  fs::path marker = folder.Path() / "marker";
  std::string mapName = GetParam();
  mapName.replace(mapName.find("{}"), 2, marker.string());
  LoadWith(mapName + " \"Trap\"\n");
  form.Picture2.Click();
  std::vector<std::string> arguments = RecordedArguments();
  ASSERT_EQ(arguments.size(), 26u);
  EXPECT_EQ(arguments[18], "+map");
  EXPECT_EQ(arguments[19], Quoted(mapName));
  EXPECT_FALSE(fs::exists(marker));
}

INSTANTIATE_TEST_SUITE_P(ShellSyntax, ShellTextTest, ::testing::Values("a;touch {}", "$(touch {})", "`touch {}`"));

struct RelativeFolderCase {
  const char* what;
  const char* folder;  // relative to the current folder
};

std::ostream& operator<<(std::ostream& out, const RelativeFolderCase& c) { return out << c.what; }

class RelativeFolderTest : public ProgramStartTest, public ::testing::WithParamInterface<RelativeFolderCase> {};

// The fake is a script: its interpreter gets the program's path first, and would take "-q2/quake2" for options.
TEST_P(RelativeFolderTest, StartsTheGameBelowTheCurrentFolder) {
  quakeFolder = folder.Path() / GetParam().folder;
  fs::create_directories(quakeFolder);
  InstallFake();
  LoadWith("arena1 \"Arena One\"\n");
  form.Text1.SetText(GetParam().folder);
  form.Picture2.Click();
  ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
  EXPECT_TRUE(form.Closed());
  std::vector<std::string> arguments = RecordedArguments();
  ASSERT_EQ(arguments.size(), 26u);
  EXPECT_EQ(arguments[2], GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Folders, RelativeFolderTest,
                         ::testing::Values(RelativeFolderCase{"NamedLikeAnOption", "-q2"},
                                           RelativeFolderCase{"NestedNamedLikeAnOption", "-games/q2"},
                                           RelativeFolderCase{"EmptyMeansTheCurrentFolder", ""}));

struct FailedStartCase {
  const char* what;
  bool installed;
  const char* reason;
};

std::ostream& operator<<(std::ostream& out, const FailedStartCase& c) { return out << c.what; }

class FailedStartTest : public ProgramStartTest, public ::testing::WithParamInterface<FailedStartCase> {};

TEST_P(FailedStartTest, SaysWhyAndKeepsTheLauncherOpen) {
  if (GetParam().installed) InstallFake(fs::perms::owner_read | fs::perms::owner_write);
  LoadWith("arena1 \"Arena One\"\n");
  form.Check2.Click();
  form.Picture2.Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& text = messages.shown[0].text;
  EXPECT_NE(text.find((quakeFolder / "quake2").string()), std::string::npos) << text;
  EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
  EXPECT_EQ(messages.shown[0].title, "Error!");
  EXPECT_FALSE(form.Closed());
  EXPECT_EQ(form.Text1.Text(), quakeFolder.string());
  EXPECT_EQ(form.Check2.Value(), 1);
  EXPECT_EQ(form.DmFlags(), 4);

  // Once the folder holds the game, the same window starts it.
  fs::remove(quakeFolder / "quake2");
  InstallFake();
  form.Picture2.Click();
  EXPECT_TRUE(form.Closed());
  EXPECT_EQ(RecordedArguments().at(11), "4");
}

INSTANTIATE_TEST_SUITE_P(NoGame, FailedStartTest,
                         ::testing::Values(FailedStartCase{"missing", false, "No such file or directory"},
                                           FailedStartCase{"not executable", true, "Permission denied"}));

}  // namespace
}  // namespace kalvr::testing
