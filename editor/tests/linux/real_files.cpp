// Real-file case support on POSIX: the runner that acts as nobody, or without a free descriptor, in a
// forked child.
#include "real_files.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

Outcome Failed(std::string why) {
  Outcome outcome;
  outcome.failure = std::move(why);
  return outcome;
}

}  // namespace

void GiveToNobody(const fs::path& path) {
  if (geteuid() == 0) {
    EXPECT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
  }
}

void RealFileTest::SetUp() {
  EditedCarTest::SetUp();
  fs::create_directory(Path("cars"));
  chmod(Path("").c_str(), 0755);
  chmod(Path("cars").c_str(), 0777);
  OpenEditedCar("cars/car.vcf");
}

void RealFileTest::TearDown() {
  std::error_code ignored;
  fs::permissions(Path("cars"), fs::perms::owner_all, ignored);
  EditedCarTest::TearDown();
}

Outcome RealFileTest::Run(Where where, const std::function<void()>& act, const std::function<bool()>& kept) {
  if (where == Where::InProcess || (where == Where::AsNobody && geteuid() != 0)) {
    act();
    return {LastMessage().caption, LastMessage().text, static_cast<int>(LastMessage().icon), kept(), ""};
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return Failed("no pipe");
  const pid_t child = fork();
  if (child < 0) return Failed("no fork");
  if (child == 0) RunChild(where, pipeEnds[1], act, kept);
  close(pipeEnds[1]);
  std::string report;
  char chunk[256];
  for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) report.append(chunk, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 3) return Failed("could not become nobody");
  if (code == 4) return Failed("nobody cannot reach " + Path("").string() + "; set TMPDIR");
  if (code != 0) return Failed("child ended with status " + std::to_string(status));
  Outcome outcome;
  std::size_t at = 0;
  const auto field = [&report, &at] {
    const std::size_t end = report.find('\0', at);
    std::string value = report.substr(at, end - at);
    at = end == std::string::npos ? report.size() : end + 1;
    return value;
  };
  outcome.caption = field();
  outcome.text = field();
  const std::string icon = field();
  outcome.icon = icon.empty() ? 0 : std::stoi(icon);
  outcome.kept = field() == "1";
  return outcome;
}

// Only async-safe-enough steps and _exit after the fork; the parent makes every assertion.
void RealFileTest::RunChild(Where where, int out, const std::function<void()>& act, const std::function<bool()>& kept) {
  if (where == Where::AsNobody && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(3);
  if (where == Where::AsNobody && access(Path("").c_str(), X_OK) != 0) _exit(4);
  if (where == Where::NoFreeDescriptor) {
    const int lowestFree = dup(0);
    close(lowestFree);
    const rlimit limit{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  act();
  const auto shown = LastMessage();
  const std::string report = shown.caption + '\0' + shown.text + '\0' + std::to_string(static_cast<int>(shown.icon)) +
                             '\0' + (kept() ? "1" : "0");
  const bool written = write(out, report.data(), report.size()) == static_cast<ssize_t>(report.size());
  _exit(written ? 0 : 5);
}

}  // namespace testing_support
