// Failed loads and saves, by injected system error, leave the disk and the editor as they were.
#include <tuple>

#include "edited_car.h"

namespace {

using testing_support::CarFileBuilder;
using testing_support::EditedCarTest;
using testing_support::EditorState;
using testing_support::FileStep;
using testing_support::FolderEntries;
using testing_support::OpenHandles;
using testing_support::ReadBytes;
using testing_support::Snapshot;
using testing_support::StepName;
using testing_support::SystemErrorCase;
using testing_support::SystemErrorCases;

class InjectedLoadTest : public EditedCarTest,
                         public ::testing::WithParamInterface<std::tuple<FileStep, SystemErrorCase>> {};

TEST_P(InjectedLoadTest, ChangesNothing) {
  const auto& [step, error] = GetParam();
  OpenEditedCar("first.vcf");
  CarFileBuilder::Valid(900).WriteTo(Path("second.vcf"));  // past the image, so the tail is read too
  const EditorState before = Snapshot(Form());
  const std::size_t handles = OpenHandles();
  files.FailWithSystemError(step, error.error);
  OpenFile(Path("second.vcf"));
  ExpectStopBox(error.message);
  EXPECT_EQ(Snapshot(Form()), before);
  EXPECT_EQ(OpenHandles(), handles);
}

class InjectedSaveTest : public EditedCarTest,
                         public ::testing::WithParamInterface<std::tuple<FileStep, SystemErrorCase, bool>> {};

// Save onto the opened file, or Save As onto a name not yet taken, which must not come to exist.
TEST_P(InjectedSaveTest, LeavesTheFolderAsItWas) {
  const auto& [step, error, saveAs] = GetParam();
  OpenEditedCar("car.vcf");
  const std::size_t handles = OpenHandles();
  files.FailWithSystemError(step, error.error);
  if (saveAs) SaveAs(Path("new.vcf").string());
  else Save();
  ExpectStopBox(error.message);
  EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
  EXPECT_EQ(FolderEntries(Path("")), std::vector<std::string>{"car.vcf"});
  EXPECT_TRUE(MarksSet());
  EXPECT_EQ(OpenHandles(), handles);
}

template <class Param>
std::string InjectedName(const ::testing::TestParamInfo<Param>& info) {
  std::string name = std::string(StepName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
  if constexpr (std::tuple_size_v<Param> == 3) name += std::get<2>(info.param) ? "_SaveAs" : "_Save";
  return name;
}

INSTANTIATE_TEST_SUITE_P(StepsBySystemError, InjectedLoadTest,
                         ::testing::Combine(::testing::Values(FileStep::OpenRead, FileStep::FileSize, FileStep::Read,
                                                              FileStep::Close),
                                            ::testing::ValuesIn(SystemErrorCases)),
                         InjectedName<InjectedLoadTest::ParamType>);

INSTANTIATE_TEST_SUITE_P(StepsBySystemError, InjectedSaveTest,
                         ::testing::Combine(::testing::Values(FileStep::BeginSave, FileStep::Write, FileStep::Flush,
                                                              FileStep::Commit),
                                            ::testing::ValuesIn(SystemErrorCases), ::testing::Bool()),
                         InjectedName<InjectedSaveTest::ParamType>);

}  // namespace
