// Which files Open refuses for their size.
#include "edited_car.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarFileBuilder;
using testing_support::EditedCarTest;
using testing_support::Snapshot;

constexpr std::uint64_t SixteenMiB = 16 * 1024 * 1024;

class LargeFileTest : public EditedCarTest, public ::testing::WithParamInterface<std::uint64_t> {};

// Past 16 MiB nothing changes, as for any failed open; the file's size is what the message gives.
TEST_P(LargeFileTest, OpensUpToSixteenMiB) {
  const std::uint64_t size = GetParam();
  OpenEditedCar("first.vcf");
  const auto before = Snapshot(Form());
  CarFileBuilder::Valid().WriteTo(Path("large.vcf"));
  fs::resize_file(Path("large.vcf"), size);
  OpenFile(Path("large.vcf"));
  if (size <= SixteenMiB) {
    EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
    EXPECT_EQ(torvekmain::CarTail.size(), size - 512);
    return;
  }
  ExpectStopBox("The file " + Path("large.vcf").string() + " is too large for a car file: " + std::to_string(size) +
                " bytes, more than 16 MiB.");
  EXPECT_EQ(Snapshot(Form()), before);
  EXPECT_EQ(fs::file_size(Path("large.vcf")), size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeFileTest, ::testing::Values(SixteenMiB, SixteenMiB + 1, std::uint64_t{1} << 31));

}  // namespace
