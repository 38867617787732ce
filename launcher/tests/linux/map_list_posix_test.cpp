// LoadMapList on what only a POSIX system puts behind the name maps.lst: pipes, devices, a folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <ostream>
#include <string>

#include "launcher_fixture.h"

namespace kalvr::testing {
namespace {

// Generous enough for the sanitizer build.
constexpr std::chrono::seconds fastEnough{5};

using PosixMapListTest = LauncherTest;

TEST_F(PosixMapListTest, UnreadableFileNamesTheReason) {
  std::filesystem::create_directory(folder.Path() / "maps.lst");
  form.Load();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("Is a directory"), std::string::npos) << messages.shown[0].text;
  EXPECT_TRUE(form.Closed());
}

struct SpecialFileCase {
  const char* label;
  const char* pipe;        // a named pipe made under this name, or none
  const char* linkTarget;  // maps.lst as a link to this, or none
  const char* reason;
};

std::ostream& operator<<(std::ostream& out, const SpecialFileCase& c) { return out << c.label; }

const SpecialFileCase specialFiles[] = {
    {"NamedPipe", "maps.lst", nullptr, "Is a named pipe, not a regular file"},
    {"LinkToNamedPipe", "pipe", "pipe", "Is a named pipe, not a regular file"},
    {"LinkToEndlessDevice", nullptr, "/dev/urandom", "Is a device, not a regular file"},
};

class SpecialFileTest : public LauncherTest, public ::testing::WithParamInterface<SpecialFileCase> {
 protected:
  // Loads on a thread of its own. Opening a named pipe waits for a writer, so once the load has
  // taken too long one comes and goes: a hang fails the test instead of never ending it.
  std::chrono::steady_clock::duration GuardedLoad(const std::filesystem::path& pipe) {
    auto start = std::chrono::steady_clock::now();
    std::future<void> load = std::async(std::launch::async, [this] { form.Load(); });
    while (load.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
      if (pipe.empty() || std::chrono::steady_clock::now() - start < fastEnough) continue;
      int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    return std::chrono::steady_clock::now() - start;
  }
};

TEST_P(SpecialFileTest, IsRefusedAtOnceAndTheProgramEnds) {
  const SpecialFileCase& c = GetParam();
  std::filesystem::path pipe;
  if (c.pipe) {
    pipe = folder.Path() / c.pipe;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
  }
  if (c.linkTarget) std::filesystem::create_symlink(c.linkTarget, folder.Path() / "maps.lst");

  EXPECT_LT(GuardedLoad(pipe), fastEnough);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Cannot read the file \"maps.lst\" in the folder " +
                                        Quoted(folder.Path().string()) + ":\n" + c.reason + ".");
  EXPECT_EQ(messages.shown[0].title, "kalvr");
  EXPECT_TRUE(form.Closed());
  EXPECT_EQ(form.Combo2.ListCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(NotARegularFile, SpecialFileTest, ::testing::ValuesIn(specialFiles),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kalvr::testing
