// LoadMapList: reading maps.lst into the map table and the map list when the form loads.
#include <gtest/gtest.h>

#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

using MapListTest = LauncherTest;

std::string NumberedMaps(int count, const std::string& lineEnd = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "map" + std::to_string(i) + " \"Map " + std::to_string(i) + "\"" + lineEnd;
  return text;
}

struct LineCase {
  std::string line;
  std::string mapName;
  std::string shown;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << '[' << c.line << ']'; }

const LineCase lineCases[] = {
    {R"(arena1 "Arena One")", "arena1", "Arena One"},
    {R"(  arena1   "Arena One")", "arena1", "Arena One"},
    {R"(arena1 " Arena One ")", "arena1", " Arena One "},
    {R"(arena1)", "arena1", ""},
    {R"(arena1 "Arena One)", "arena1", "Arena One"},
    {R"(arena1 "Arena" One" x)", "arena1", "Arena"},
    {R"(arena1 ")", "arena1", ""},
    {R"("Arena One")", "", "Arena One"},
    {"", "", ""},
};

class MapLineTest : public LauncherTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(MapLineTest, SplitsNameAndShownText) {
  LoadWith(GetParam().line + "\r\n");
  ASSERT_EQ(form.Combo2.ListCount(), 1);
  EXPECT_EQ(form.MapNames()[0], GetParam().mapName);
  EXPECT_EQ(form.Combo2.Items()[0].text, GetParam().shown);
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(LinesOfMapsLst, MapLineTest, ::testing::ValuesIn(lineCases));

TEST_F(MapListTest, AllLinesFollowTheFileOrder) {
  std::string text;
  for (const LineCase& c : lineCases) text += c.line + "\r\n";
  LoadWith(text);
  ASSERT_EQ(form.Combo2.ListCount(), std::size(lineCases));
  for (std::size_t i = 0; i < std::size(lineCases); ++i) {
    EXPECT_EQ(form.MapNames()[i], lineCases[i].mapName) << "line " << i;
    EXPECT_EQ(form.Combo2.Items()[i].text, lineCases[i].shown) << "line " << i;
  }
}

TEST_F(MapListTest, OneMapShowsTheWindowAsAtStart) {
  LoadWith("arena1 \"Arena One\"\r\n");
  EXPECT_FALSE(form.Closed());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form.Combo1.Text(), "Listen");
  EXPECT_EQ(form.Combo2.ListIndex(), 0);
  EXPECT_EQ(form.Combo2.Text(), "Arena One");
  EXPECT_EQ(form.Combo3.Text(), "Can't hurt other team members");
  EXPECT_EQ(form.DmFlags(), 0);
  EXPECT_EQ(form.MapNames()[1], "");
}

TEST_F(MapListTest, EmptyFileSaysNoMapsDefinedAndEnds) {
  LoadWith("");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "No maps defined!");
  EXPECT_EQ(messages.shown[0].title, "Error!");
  EXPECT_TRUE(form.Closed());
}

TEST_F(MapListTest, ThirtyThreeMapsFillTheTable) {
  LoadWith(NumberedMaps(33));
  ASSERT_EQ(form.Combo2.ListCount(), 33);
  EXPECT_EQ(form.MapNames()[32], "map33");
  EXPECT_EQ(form.Combo2.Items()[32].text, "Map 33");
  EXPECT_FALSE(form.Closed());
}

TEST_F(MapListTest, LinesAfterTheThirtyThirdAreIgnored) {
  LoadWith(NumberedMaps(34));
  EXPECT_EQ(form.Combo2.ListCount(), 33);
  EXPECT_EQ(form.MapNames()[32], "map33");
  EXPECT_EQ(form.Combo2.Items()[32].text, "Map 33");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(form.Closed());
  form.Combo2.SetListIndex(32);
  form.LaunchGame();
  ASSERT_EQ(programs.started.size(), 1u);
  EXPECT_NE(programs.started[0].commandLine.find(" +map map33 +set"), std::string::npos);
}

TEST_F(MapListTest, MuchLongerListIsCutAtThirtyThree) {
  LoadWith(NumberedMaps(100, "\n"));
  EXPECT_EQ(form.Combo2.ListCount(), 33);
  EXPECT_FALSE(form.Closed());
}

class LineEndTest : public LauncherTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineEndTest, EndsALine) {
  const std::string end = GetParam();
  LoadWith("arena1 \"Arena One\"" + end + end + "arena2 \"Arena Two\"" + end);
  ASSERT_EQ(form.Combo2.ListCount(), 3) << "a final line end adds no entry, an empty line does";
  EXPECT_EQ(form.MapNames()[0], "arena1");
  EXPECT_EQ(form.Combo2.Items()[0].text, "Arena One");
  EXPECT_EQ(form.MapNames()[1], "");
  EXPECT_EQ(form.MapNames()[2], "arena2");
  EXPECT_EQ(form.Combo2.Items()[2].text, "Arena Two");
}

INSTANTIATE_TEST_SUITE_P(CrCrLfAndLf, LineEndTest, ::testing::Values("\r", "\r\n", "\n"));

TEST_F(MapListTest, LastLineNeedsNoLineEnd) {
  LoadWith("arena1 \"Arena One\"\narena2 \"Arena Two\"");
  ASSERT_EQ(form.Combo2.ListCount(), 2);
  EXPECT_EQ(form.Combo2.Items()[1].text, "Arena Two");
}

TEST_F(MapListTest, MixedLineEndsReadAsWritten) {
  LoadWith("a\r\nb\nc\rd");
  ASSERT_EQ(form.Combo2.ListCount(), 4);
  EXPECT_EQ(form.MapNames()[3], "d");
}

TEST_F(MapListTest, MissingFileNamesFileFolderAndReason) {
  form.Load();
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& text = messages.shown[0].text;
  EXPECT_NE(text.find("\"maps.lst\""), std::string::npos) << text;
  EXPECT_NE(text.find(Quoted(folder.Path().string())), std::string::npos) << text;
  EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
  EXPECT_EQ(messages.shown[0].title, "kalvr");
  EXPECT_TRUE(form.Closed());
  EXPECT_EQ(form.Combo2.ListCount(), 0);
}

}  // namespace
}  // namespace kalvr::testing
