// LoadMapList on what only a POSIX system puts behind the name maps.lst: a device, a folder.
#include <gtest/gtest.h>

#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

using PosixMapListTest = LauncherTest;

// A file with no end (here a device of endless random bytes) is read only as far as the maps go.
TEST_F(PosixMapListTest, AnEndlessFileIsReadOnlyUpToTheThirtyThirdLine) {
  std::filesystem::create_symlink("/dev/urandom", folder.Path() / "maps.lst");
  form.Load();
  EXPECT_EQ(form.Combo2.ListCount(), Form1::MapCapacity);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(form.Closed());
}

TEST_F(PosixMapListTest, UnreadableFileNamesTheReason) {
  std::filesystem::create_directory(folder.Path() / "maps.lst");
  form.Load();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("Is a directory"), std::string::npos) << messages.shown[0].text;
  EXPECT_TRUE(form.Closed());
}

}  // namespace
}  // namespace kalvr::testing
