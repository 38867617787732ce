// The Open, Save and Save As commands: dialogs, the missing-file message, which file is written.
#include "support.h"

namespace {

using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::ReadBytes;

using CommandsTest = EditorTest;

TEST_F(CommandsTest, OpenCancelledChangesNothing) {
  OpenCar(CarFileBuilder::Valid());
  dialogs.Answer(std::nullopt);
  Click(Form().OpenMenu);
  EXPECT_EQ(Form().OpenDialog1->FileName(), Path("car.vcf").string());
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[1].kind, TDialogKind::Open);
  EXPECT_EQ(dialogs.requests[1].fileName, Path("car.vcf").string());
  EXPECT_EQ(dialogs.requests[1].filter, "i76 Car Files|*.vcf");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CommandsTest, AMissingFileIsReportedBeforeAnyFileWasRead) {
  OpenFile(Path("gone.vcf"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(LastMessage().caption, "Error");
  EXPECT_EQ(LastMessage().icon, TMsgIcon::Stop);
  EXPECT_EQ(LastMessage().text, "The file " + Path("gone.vcf").string() + "\n\rDoes Not Exist.");
  EXPECT_FALSE(Form().SaveMenu->Enabled());
  EXPECT_EQ(Form().Caption(), "Torvek .50b");
}

TEST_F(CommandsTest, AMissingFileBecomesTheSaveTarget) {
  const auto car = CarFileBuilder::Valid().Name("Alpha" + std::string(10, '\0'));
  OpenCar(car, "a.vcf");
  OpenFile(Path("new.vcf"));
  EXPECT_EQ(Form().Caption(), "Torvek .50b - [Alpha]");
  Save();
  EXPECT_EQ(ReadBytes(Path("new.vcf")), car.Bytes());
  EXPECT_EQ(ReadBytes(Path("a.vcf")), car.Bytes());
  SaveAs(std::nullopt);
  EXPECT_EQ(dialogs.requests.back().fileName, Path("new.vcf").string());
}

TEST_F(CommandsTest, SaveAsWritesTheChosenFileAndSaveKeepsTheOpenedOne) {
  const auto car = CarFileBuilder::Valid();
  OpenCar(car, "a.vcf");
  Pick(Form().Brakes, 3);
  SaveAs(Path("b.vcf").string());
  const auto& request = dialogs.requests.back();
  EXPECT_EQ(request.kind, TDialogKind::Save);
  EXPECT_EQ(request.fileName, Path("a.vcf").string());
  EXPECT_EQ(request.options, (std::set<TOpenOption>{TOpenOption::ofHideReadOnly, TOpenOption::ofOverwritePrompt}));
  auto edited = car;
  edited.Byte(78, 3);
  EXPECT_EQ(ReadBytes(Path("b.vcf")), edited.Bytes());
  EXPECT_EQ(ReadBytes(Path("a.vcf")), car.Bytes());
  EXPECT_EQ(Form().Caption(), "Torvek .50b - [Test Car]");

  Save();
  EXPECT_EQ(ReadBytes(Path("a.vcf")), edited.Bytes());
  SaveAs(std::nullopt);
  EXPECT_EQ(dialogs.requests.back().fileName, Path("a.vcf").string());
}

TEST_F(CommandsTest, SaveAsCancelledOrEmptyWritesNothingAndKeepsTheMarks) {
  const auto car = CarFileBuilder::Valid();
  OpenCar(car);
  Pick(Form().Paint, 3);
  for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    SaveAs(answer);
    EXPECT_TRUE(torvekmain::PaintChanged);
    EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
  }
  // The image already holds the stored paint name.
  EXPECT_EQ(torvekmain::CarBuffer[57], 'a');
  EXPECT_TRUE(messages.shown.empty());
  Save();
  EXPECT_FALSE(torvekmain::PaintChanged);
  EXPECT_EQ(ReadBytes(Path("car.vcf"))[57], 'a');
}

TEST_F(CommandsTest, SaveBeforeAnyFileStoresIntoTheImageOnly) {
  Form().chasR->SetValue(12);
  app->Dispatch([this] { Form().SaveMenuClick(Form().SaveMenu); });
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(torvekmain::CarBuffer[145], 120);
  EXPECT_EQ(std::string(torvekmain::CarBuffer.begin() + 83, torvekmain::CarBuffer.begin() + 90), "auto_0a");
}

TEST_F(CommandsTest, SavingTwiceWritesTheSameBytes) {
  OpenCar(CarFileBuilder::Valid().Word(125, 125));
  Save();
  const auto once = ReadBytes(Path("car.vcf"));
  Save();
  EXPECT_EQ(ReadBytes(Path("car.vcf")), once);
  EXPECT_EQ(once[125], 125);  // the box shows 12, but nobody changed it
}

}  // namespace
