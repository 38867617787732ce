// Starting Quake II for real through CreateProcessW: a recording quake2.exe writes down what its
// run time split from the command line.
#include <gtest/gtest.h>
#include <windows.h>

#include "launcher_fixture.h"
#include "windows/windows_program_start.h"
#include "windows/windows_text.h"

namespace kalvr::testing {
namespace {

namespace fs = std::filesystem;

// The recorder is built beside the test program.
fs::path Recorder() {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
  return fs::path(self).parent_path() / "kalvr_recording_quake2.exe";
}

// The system's own text for an error code, as a user reads it.
std::string SystemText(DWORD code) {
  wchar_t text[512] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, 512, nullptr);
  std::string utf8 = Utf8(text);
  return utf8.substr(0, utf8.find_last_not_of("\r\n ") + 1);
}

class WindowsProgramStartTest : public ::testing::Test {
 protected:
  // A blank and a letter beyond ASCII in the folder, so quoting and UTF-16 both matter.
  WindowsProgramStartTest() : quakeFolder(folder.Path() / fs::u8path("quake tw\xc3\xb6")) {
    fs::create_directory(quakeFolder);
  }

  void InstallRecorder() { fs::copy_file(Recorder(), quakeFolder / "quake2.exe"); }

  // The folder as the user types it into the window: UTF-8.
  std::string TypedFolder() const { return Utf8(quakeFolder.wstring()); }

  void LoadWith(const std::string& mapList) {
    WriteFile(folder.Path() / "maps.lst", mapList);
    form.Load();
    form.Text1.SetText(TypedFolder());
  }

  std::vector<std::string> RecordedArguments() { return ReadRecordedArguments(quakeFolder / "arguments"); }

  ScratchFolder folder;
  fs::path quakeFolder;
  RecordedMessageBoxes messages;
  WindowsProgramStart programs;
  Form1 form{messages, programs};
};

TEST_F(WindowsProgramStartTest, EachPieceArrivesAsOneArgument) {
  InstallRecorder();
  LoadWith("arena1 \"Arena One\"\n");
  form.Text2.SetText("");
  form.Text3.SetText("-5");
  form.Text4.SetText("0.25");
  form.Picture2.Click();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(form.Closed());
  std::string quotedFolder = Quoted(TypedFolder());
  EXPECT_EQ(RecordedArguments(),
            (std::vector<std::string>{"+set", "basedir", quotedFolder, "+set", "game", "", "+set", "deathmatch",
                                      "1", "+set", "dmflags", "0", "+set", "timelimit", "-5", "+set",
                                      "fraglimit", ".25", "+map", "arena1", "+set", "teamplay", "0", "+set",
                                      "listen", "1"}));
}

class CommandTextTest : public WindowsProgramStartTest, public ::testing::WithParamInterface<const char*> {};

// No command interpreter sees the line, so what one would act on arrives as it stands.
TEST_P(CommandTextTest, MapNameArrivesLiterally) {
  InstallRecorder();
  LoadWith(std::string(GetParam()) + " \"Trap\"\n");
  form.Picture2.Click();
  std::vector<std::string> arguments = RecordedArguments();
  ASSERT_EQ(arguments.size(), 26u);
  EXPECT_EQ(arguments[18], "+map");
  EXPECT_EQ(arguments[19], GetParam());
}

INSTANTIATE_TEST_SUITE_P(CommandSyntax, CommandTextTest,
                         ::testing::Values("a&echo", "%PATH%", "a|more", "a^b", "a>out", "(x)"));

struct FailedStartCase {
  const char* what;
  bool folderExists;
  DWORD error;
};

std::ostream& operator<<(std::ostream& out, const FailedStartCase& c) { return out << c.what; }

class FailedStartTest : public WindowsProgramStartTest, public ::testing::WithParamInterface<FailedStartCase> {};

TEST_P(FailedStartTest, SaysWhyAndKeepsTheLauncherOpen) {
  if (!GetParam().folderExists) fs::remove(quakeFolder);
  LoadWith("arena1 \"Arena One\"\n");
  form.Check2.Click();
  form.Picture2.Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& text = messages.shown[0].text;
  EXPECT_NE(text.find(TypedFolder() + "\\quake2.exe: " + SystemText(GetParam().error)), std::string::npos) << text;
  EXPECT_EQ(messages.shown[0].title, "Error!");
  EXPECT_FALSE(form.Closed());
  EXPECT_EQ(form.DmFlags(), 4);

  // Once the folder holds the game, the same window starts it.
  fs::create_directories(quakeFolder);
  InstallRecorder();
  form.Picture2.Click();
  EXPECT_TRUE(form.Closed());
  EXPECT_EQ(RecordedArguments().at(11), "4");
}

INSTANTIATE_TEST_SUITE_P(NoGame, FailedStartTest,
                         ::testing::Values(FailedStartCase{"program missing", true, ERROR_FILE_NOT_FOUND},
                                           FailedStartCase{"folder missing", false, ERROR_PATH_NOT_FOUND}));

}  // namespace
}  // namespace kalvr::testing
