// LoadMapList on hostile maps.lst files: odd bytes, huge lines, many lines and random files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "launcher_fixture.h"
#include "map_list_check.h"

namespace kalvr::testing {
namespace {

using namespace std::string_literals;
using checking::ExpectedOutcome;
using checking::MapListOutcome;
using checking::ObservedOutcome;

// Generous enough for the sanitizer build; anything quadratic in 10 MB takes hours.
constexpr std::chrono::seconds fastEnough{5};

std::vector<checking::Message> Recorded(const RecordedMessageBoxes& boxes) {
  std::vector<checking::Message> messages;
  for (const ShownMessage& shown : boxes.shown) messages.push_back({shown.text, shown.title});
  return messages;
}

class MapListRobustnessTest : public LauncherTest {
 protected:
  // Loads bytes and checks the whole outcome against the independent splitter.
  void LoadAndCheck(const std::string& bytes) {
    LoadWith(bytes);
    MapListOutcome observed = ObservedOutcome(form, Recorded(messages));
    EXPECT_TRUE(ExpectedOutcome(bytes) == observed) << DescribeDifference(ExpectedOutcome(bytes), observed);
  }

  // Like LoadWith, returning how long Load took.
  std::chrono::steady_clock::duration TimedLoad(const std::string& bytes) {
    WriteMapList(bytes);
    auto start = std::chrono::steady_clock::now();
    form.Load();
    return std::chrono::steady_clock::now() - start;
  }
};

struct OddFileCase {
  const char* label;
  std::string bytes;
  std::vector<std::string> names;
  std::vector<std::string> shown;
};

std::ostream& operator<<(std::ostream& out, const OddFileCase& c) { return out << c.label; }

const OddFileCase oddFiles[] = {
    {"NulInsideName", "are\0na1 \"Arena\"\r\n"s, {"are\0na1"s}, {"Arena"}},
    {"NulInsideShownText", "arena1 \"Ar\0ena\"\r\n"s, {"arena1"}, {"Ar\0ena"s}},
    {"NulIsNotTrimmed", " \0 \"x\"\n"s, {"\0"s}, {"x"}},
    {"LineOfNulsOnly", "\0\0\0\nb"s, {"\0\0\0"s, "b"}, {"", ""}},
    {"NulRightAfterLineEnd", "a\r\0\nb"s, {"a", "\0"s, "b"}, {"", "", ""}},
    {"NoFinalLineEndWithOpenQuote", "a \"A\"\nb \"B", {"a", "b"}, {"A", "B"}},
    {"LoneCarriageReturns", "a\rb \"B\"\rc", {"a", "b", "c"}, {"", "B", ""}},
    {"CarriageReturnBeforeCrLf", "a\r\r\nb", {"a", "", "b"}, {"", "", ""}},
    {"LineFeedThenCarriageReturn", "a\n\rb", {"a", "", "b"}, {"", "", ""}},
    {"OnlyCarriageReturns", "\r\r\r", {"", "", ""}, {"", "", ""}},
    {"OnlyCrLfs", "\r\n\r\n", {"", ""}, {"", ""}},
    {"OneLineFeed", "\n", {""}, {""}},
    {"HighBytesInNameAndText", "\x80\xff \"\xe9t\xe9\"\n", {"\x80\xff"}, {"\xe9t\xe9"}},
    // High bytes whose low seven bits are CR, LF, a double quote or a blank must stay ordinary bytes.
    {"HighBytesLikeLineEnds", "a\x8d\x8a" "b\n", {"a\x8d\x8a" "b"}, {""}},
    {"HighByteLikeQuote", "a\xa2 \"b\xa2\"", {"a\xa2"}, {"b\xa2"}},
    {"HighByteLikeBlankIsKept", "\xa0m\xa0 \"x\"", {"\xa0m\xa0"}, {"x"}},
};

class OddFileTest : public MapListRobustnessTest, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFileTest, ReadsEveryLineAsWritten) {
  const OddFileCase& c = GetParam();
  LoadAndCheck(c.bytes);
  ASSERT_EQ(form.Combo2.ListCount(), static_cast<int>(c.names.size()));
  for (std::size_t i = 0; i < c.names.size(); ++i) {
    EXPECT_EQ(form.MapNames()[i], c.names[i]) << "line " << i;
    EXPECT_EQ(form.Combo2.Items()[i].text, c.shown[i]) << "line " << i;
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(form.Closed());
}

INSTANTIATE_TEST_SUITE_P(Bytes, OddFileTest, ::testing::ValuesIn(oddFiles),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MapListRobustnessTest, FileOfOnlyLineEndsFillsTheTableWithEmptyMaps) {
  LoadAndCheck(std::string(40, '\n') + std::string(40, '\r'));
  EXPECT_EQ(form.Combo2.ListCount(), Form1::MapCapacity);
  EXPECT_TRUE(messages.shown.empty());
}

// Ten megabytes of every byte but the line ends, the double quote and the blank; NUL and high bytes included.
std::string HugeText() {
  std::string text(10 << 20, '\0');
  std::uint8_t next = 1;
  for (char& c : text) {
    while (next == '\r' || next == '\n' || next == '"' || next == ' ') ++next;
    c = static_cast<char>(next++);
  }
  return text;
}

enum class HugePart { Name, Shown, Neither };

struct HugeLineCase {
  const char* label;
  std::string before;  // around the huge text, on one line
  std::string after;
  HugePart huge;       // which part the huge text must end up as; the other is given below
  std::string name;
  std::string shown;
};

std::ostream& operator<<(std::ostream& out, const HugeLineCase& c) { return out << c.label; }

const HugeLineCase hugeLines[] = {
    {"NoQuote", "  ", "  ", HugePart::Name, "", ""},
    {"HugeNameThenShownText", "", " \"short\"", HugePart::Name, "", "short"},
    {"HugeShownText", "m \"", "\"", HugePart::Shown, "m", ""},
    {"HugeShownTextNeverClosed", "m \"", "", HugePart::Shown, "m", ""},
    {"HugeTailAfterClosingQuote", "m \"short\"", "", HugePart::Neither, "m", "short"},
};

class HugeLineTest : public MapListRobustnessTest, public ::testing::WithParamInterface<HugeLineCase> {};

TEST_P(HugeLineTest, IsSplitRightAndFast) {
  static const std::string huge = HugeText();
  const HugeLineCase& c = GetParam();
  auto took = TimedLoad(c.before + huge + c.after + "\r\nnext \"Next\"");
  EXPECT_LT(took, fastEnough);
  ASSERT_EQ(form.Combo2.ListCount(), 2);
  // Compared as booleans: a failing EXPECT_EQ would print ten megabytes.
  EXPECT_TRUE(form.MapNames()[0] == (c.huge == HugePart::Name ? huge : c.name))
      << "size " << form.MapNames()[0].size();
  EXPECT_TRUE(form.Combo2.Items()[0].text == (c.huge == HugePart::Shown ? huge : c.shown))
      << "size " << form.Combo2.Items()[0].text.size();
  EXPECT_EQ(form.MapNames()[1], "next");
  EXPECT_EQ(form.Combo2.Items()[1].text, "Next");
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(TenMegabytes, HugeLineTest, ::testing::ValuesIn(hugeLines),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MapListRobustnessTest, HundredThousandLinesGiveThirtyThreeMapsFast) {
  std::string text;
  for (int i = 1; i <= 100000; ++i) text += "map" + std::to_string(i) + " \"Map " + std::to_string(i) + "\"\n";
  auto took = TimedLoad(text);
  EXPECT_LT(took, fastEnough);
  ASSERT_EQ(form.Combo2.ListCount(), Form1::MapCapacity);
  EXPECT_EQ(form.MapNames()[32], "map33");
  EXPECT_EQ(form.Combo2.Items()[32].text, "Map 33");
  EXPECT_TRUE(messages.shown.empty());
}

// A file of bytes drawn mostly from those the splitting rules care about.
std::string RandomFile(std::mt19937& random) {
  static const std::string pool = "abcdefghijklmnopqrstuvwxyz0123456789_";
  std::discrete_distribution<int> kind({30, 12, 8, 6, 6, 5, 4, 6});
  // A quarter of the files stay short, so that files of fewer than 33 lines, and empty ones, come often.
  int maxLength = random() % 4 == 0 ? 60 : 4000;
  std::string bytes(std::uniform_int_distribution<int>(0, maxLength)(random), '\0');
  for (char& c : bytes) {
    switch (kind(random)) {
      case 0: c = pool[random() % pool.size()]; break;
      case 1: c = ' '; break;
      case 2: c = '"'; break;
      case 3: c = '\r'; break;
      case 4: c = '\n'; break;
      case 5: c = '\0'; break;
      case 6: c = '\t'; break;
      default: c = static_cast<char>(0x80 + random() % 0x80); break;
    }
  }
  return bytes;
}

TEST(MapListPropertyTest, RandomFilesGiveTheFirstThirtyThreeLinesOrNoMapsDefined) {
  constexpr unsigned seed = 20240611;
  constexpr int files = 5000;
  std::mt19937 random(seed);
  ScratchFolder folder;
  int emptyFiles = 0;
  for (int i = 0; i < files; ++i) {
    std::string bytes = RandomFile(random);
    WriteFile(folder.Path() / "maps.lst", bytes);
    RecordedMessageBoxes messages;
    RecordedProgramStart programs;
    Form1 form(messages, programs);
    form.Load();
    MapListOutcome expected = ExpectedOutcome(bytes);
    MapListOutcome observed = ObservedOutcome(form, Recorded(messages));
    if (!(expected == observed)) {
      FAIL() << "file " << i << " of seed " << seed << " (" << bytes.size()
             << " bytes): " << DescribeDifference(expected, observed);
    }
    emptyFiles += bytes.empty();
  }
  // Makes sure the generator still reaches the no-maps path.
  EXPECT_GT(emptyFiles, 0);
}

}  // namespace
}  // namespace kalvr::testing
