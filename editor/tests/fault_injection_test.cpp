// Failed loads and saves, by injected errno and on real files, leave the disk and the editor as they were.
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <iterator>
#include <ostream>
#include <tuple>

#include "support.h"

namespace {

namespace fs = std::filesystem;
using namespace forms;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::FileStep;
using testing_support::FolderEntries;
using testing_support::ReadBytes;
using testing_support::StepName;

constexpr uid_t Nobody = 65534;

struct ErrnoCase {
  int error;
  const char* name;
  std::string message;
};

// Every errno the service names, and unnamed ones; EIO's number collides with a named code.
const ErrnoCase ErrnoCases[] = {
    {ENOENT, "ENOENT", "File not found."},          {ENOTDIR, "ENOTDIR", "Invalid filename."},
    {ENAMETOOLONG, "ENAMETOOLONG", "Invalid filename."}, {EINVAL, "EINVAL", "Invalid filename."},
    {EMFILE, "EMFILE", "Too many open files."},     {ENFILE, "ENFILE", "Too many open files."},
    {EACCES, "EACCES", "File access denied."},      {EPERM, "EPERM", "File access denied."},
    {EROFS, "EROFS", "File access denied."},        {EISDIR, "EISDIR", "File access denied."},
    {ENOSPC, "ENOSPC", "Disk full."},               {EDQUOT, "EDQUOT", "Disk full."},
    {EIO, "EIO", "I/O error 1005."},                {EBUSY, "EBUSY", "I/O error " + std::to_string(EBUSY) + "."},
};

void PrintTo(const ErrnoCase& c, std::ostream* out) { *out << c.name; }

// A leaked handle would surface only after many failures, as "Too many open files".
std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// What a failed open must leave exactly as it was.
struct EditorState {
  std::vector<std::uint8_t> image, tail;
  int bytesRead;
  std::string caption, openName;
  bool paintChanged;
  std::array<bool, 6> weaponChanged;
  std::vector<std::tuple<bool, int, std::uint32_t>> lists;  // enabled, item, colour of every drop-down
  bool operator==(const EditorState&) const = default;
};

void PrintTo(const EditorState& s, std::ostream* out) {
  *out << "{read " << s.bytesRead << ", tail " << s.tail.size() << ", \"" << s.caption << "\", \"" << s.openName
       << "\", paint " << s.paintChanged << ", weapons";
  for (bool changed : s.weaponChanged) *out << ' ' << changed;
  for (const auto& [enabled, item, colour] : s.lists) *out << " [" << enabled << ' ' << item << ' ' << colour << ']';
  *out << '}';
}

EditorState Snapshot(torvekmain::TMainForm& form) {
  EditorState s{{torvekmain::CarBuffer.begin(), torvekmain::CarBuffer.end()}, torvekmain::CarTail,
                torvekmain::CarBytesRead, form.Caption(), form.OpenDialog1->FileName(), torvekmain::PaintChanged,
                torvekmain::WeaponChanged, {}};
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TComboBox*>(form.Components(i)))
      s.lists.emplace_back(list->Enabled(), list->ItemIndex(), static_cast<std::uint32_t>(list->Color()));
  return s;
}

// A first car on screen with unsaved edits, so every mark is set and the lists differ from a fresh load.
class FailureTest : public EditorTest {
 protected:
  void OpenEditedCar(const std::string& name) {
    OpenCar(car, name);
    Pick(Form().Paint, 5);
    Pick(Form().Wepn1, 42);
    Pick(Form().Engine, 2);
  }
  bool MarksSet() const { return torvekmain::PaintChanged && torvekmain::WeaponChanged[1]; }
  void ExpectStopBox(const std::string& text) {
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage().caption, "Torvek");
    EXPECT_EQ(LastMessage().text, text);
    EXPECT_EQ(LastMessage().icon, TMsgIcon::Stop);
  }

  const CarFileBuilder car = CarFileBuilder::Valid(700).Name("First" + std::string(10, '\0')).Weapon(3, 'x', "");
};

class InjectedLoadTest : public FailureTest, public ::testing::WithParamInterface<std::tuple<FileStep, ErrnoCase>> {};

TEST_P(InjectedLoadTest, ChangesNothing) {
  const auto& [step, error] = GetParam();
  OpenEditedCar("first.vcf");
  CarFileBuilder::Valid(900).WriteTo(Path("second.vcf"));  // past the image, so the tail is read too
  const EditorState before = Snapshot(Form());
  const std::size_t descriptors = OpenDescriptors();
  files.FailWithErrno(step, error.error);
  OpenFile(Path("second.vcf"));
  ExpectStopBox(error.message);
  EXPECT_EQ(Snapshot(Form()), before);
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

class InjectedSaveTest : public FailureTest,
                         public ::testing::WithParamInterface<std::tuple<FileStep, ErrnoCase, bool>> {};

// Save onto the opened file, or Save As onto a name not yet taken, which must not come to exist.
TEST_P(InjectedSaveTest, LeavesTheFolderAsItWas) {
  const auto& [step, error, saveAs] = GetParam();
  OpenEditedCar("car.vcf");
  const std::size_t descriptors = OpenDescriptors();
  files.FailWithErrno(step, error.error);
  if (saveAs) SaveAs(Path("new.vcf").string());
  else Save();
  ExpectStopBox(error.message);
  EXPECT_EQ(ReadBytes(Path("car.vcf")), car.Bytes());
  EXPECT_EQ(FolderEntries(Path("")), std::vector<std::string>{"car.vcf"});
  EXPECT_TRUE(MarksSet());
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

template <class Param>
std::string InjectedName(const ::testing::TestParamInfo<Param>& info) {
  std::string name = std::string(StepName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
  if constexpr (std::tuple_size_v<Param> == 3) name += std::get<2>(info.param) ? "_SaveAs" : "_Save";
  return name;
}

INSTANTIATE_TEST_SUITE_P(StepsByErrno, InjectedLoadTest,
                         ::testing::Combine(::testing::Values(FileStep::OpenRead, FileStep::Read, FileStep::Close),
                                            ::testing::ValuesIn(ErrnoCases)),
                         InjectedName<InjectedLoadTest::ParamType>);

INSTANTIATE_TEST_SUITE_P(StepsByErrno, InjectedSaveTest,
                         ::testing::Combine(::testing::Values(FileStep::CreateScratch, FileStep::Write, FileStep::Flush,
                                                              FileStep::Replace),
                                            ::testing::ValuesIn(ErrnoCases), ::testing::Bool()),
                         InjectedName<InjectedSaveTest::ParamType>);

// Where a real-file case runs: root passes permission checks on folders and unreadable files.
enum class Where { InProcess, AsNobody, NoFreeDescriptor };

// The sanitizers' own checks open pipes, so a process without a free descriptor trips them first.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer);
#else
constexpr bool Sanitized = false;
#endif
constexpr const char* SanitizerSkip = "the sanitizers need descriptors of their own";

// The message box and a check on the editor's state, as seen in the process the case ran in.
struct Outcome {
  std::string caption, text;
  int icon = -1;
  bool kept = false;
  std::string failure;  // why the child could not report, if it could not
};

Outcome Failed(std::string why) {
  Outcome outcome;
  outcome.failure = std::move(why);
  return outcome;
}

void GiveToNobody(const fs::path& path) {
  if (geteuid() == 0) {
    EXPECT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
  }
}

// The car lives in "cars", a folder anyone may enter and write, so only the case's arrangement refuses.
class RealFileTest : public FailureTest {
 protected:
  void SetUp() override {
    FailureTest::SetUp();
    fs::create_directory(Path("cars"));
    chmod(Path("").c_str(), 0755);
    chmod(Path("cars").c_str(), 0777);
    OpenEditedCar("cars/car.vcf");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(Path("cars"), fs::perms::owner_all, ignored);
    FailureTest::TearDown();
  }

  Outcome Run(Where where, const std::function<void()>& act, const std::function<bool()>& kept) {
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
    outcome.icon = std::stoi("0" + field());
    outcome.kept = field() == "1";
    return outcome;
  }

 private:
  // Only async-safe-enough steps and _exit after the fork; the parent makes every assertion.
  [[noreturn]] void RunChild(Where where, int out, const std::function<void()>& act, const std::function<bool()>& kept) {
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
};

struct SaveCase {
  const char* name;
  Where where;
  bool rootOnly;  // needs a file owned by someone else
  void (*arrange)(const fs::path& root);
  std::string saveAs;  // under the root; empty for a plain Save
  std::string message;
  std::string carFolder;  // where the opened car lies afterwards
  std::vector<std::string> entries;  // all that folder may hold afterwards
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const SaveCase SaveCases[] = {
    {"ReadOnlyTarget", Where::AsNobody, false,
     [](const fs::path& root) {
       GiveToNobody(root / "cars/car.vcf");
       chmod((root / "cars/car.vcf").c_str(), 0444);
     },
     "", "File access denied.", "cars", {"car.vcf"}},
    // The folder would let the rename through; the file's owner has not allowed the write.
    {"AnotherUsersTarget", Where::AsNobody, true, [](const fs::path&) {}, "", "File access denied.", "cars",
     {"car.vcf"}},
    {"ReadOnlyFolder", Where::AsNobody, false,
     [](const fs::path& root) {
       GiveToNobody(root / "cars/car.vcf");
       chmod((root / "cars").c_str(), 0555);
     },
     "", "File access denied.", "cars", {"car.vcf"}},
    // Writable file, but a sticky folder forbids renaming over another user's entry: Replace itself fails.
    {"StickyFolderAnotherUsersTarget", Where::AsNobody, true,
     [](const fs::path& root) {
       chmod((root / "cars").c_str(), 01777);
       chmod((root / "cars/car.vcf").c_str(), 0666);
     },
     "", "File access denied.", "cars", {"car.vcf"}},
    {"VanishedFolder", Where::InProcess, false,
     [](const fs::path& root) { fs::rename(root / "cars", root / "gone"); }, "", "File not found.", "gone",
     {"car.vcf"}},
    {"FolderAsTarget", Where::InProcess, false, [](const fs::path& root) { fs::create_directory(root / "cars/dir.vcf"); },
     "cars/dir.vcf", "File access denied.", "cars", {"car.vcf", "dir.vcf"}},
    {"FileAsFolder", Where::InProcess, false, [](const fs::path&) {}, "cars/car.vcf/new.vcf", "Invalid filename.",
     "cars", {"car.vcf"}},
    {"NameTooLong", Where::InProcess, false, [](const fs::path&) {}, "cars/" + std::string(NAME_MAX + 1, 'n'),
     "Invalid filename.", "cars", {"car.vcf"}},
    {"NoFreeDescriptor", Where::NoFreeDescriptor, false, [](const fs::path&) {}, "", "Too many open files.", "cars",
     {"car.vcf"}},
};

using RealSaveTest = RealFileTest;
class RealSaveFailureTest : public RealFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(RealSaveFailureTest, LeavesTheCarAndTheMarks) {
  const SaveCase& c = GetParam();
  if (c.rootOnly && geteuid() != 0) GTEST_SKIP() << "needs a file owned by another user";
  if (c.where == Where::NoFreeDescriptor && Sanitized) GTEST_SKIP() << SanitizerSkip;
  c.arrange(Path(""));
  const Outcome outcome = Run(
      c.where, [&] { c.saveAs.empty() ? Save() : SaveAs(Path(c.saveAs).string()); }, [this] { return MarksSet(); });
  ASSERT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.caption, "Torvek");
  EXPECT_EQ(outcome.text, c.message);
  EXPECT_EQ(outcome.icon, static_cast<int>(TMsgIcon::Stop));
  EXPECT_TRUE(outcome.kept) << "the change marks were cleared";
  EXPECT_EQ(ReadBytes(Path(c.carFolder + "/car.vcf")), car.Bytes());
  EXPECT_EQ(FolderEntries(Path(c.carFolder)), c.entries);
  if (c.carFolder != "cars") {
    EXPECT_FALSE(fs::exists(Path("cars")));
  }
  if (c.saveAs == "cars/dir.vcf") {
    EXPECT_TRUE(fs::is_empty(Path(c.saveAs)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RealSaveFailureTest, ::testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The scratch name adds to the target's; a target whose name is as long as the system allows is still saved.
TEST_F(RealSaveTest, ATargetWithTheLongestNameIsSaved) {
  const std::string name = "cars/" + std::string(NAME_MAX - 4, 'n') + ".vcf";
  OpenEditedCar(name);
  Save();
  EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
  EXPECT_FALSE(MarksSet());
  EXPECT_EQ(FolderEntries(Path("cars")), (std::vector<std::string>{"car.vcf", fs::path(name).filename()}));
  const auto written = ReadBytes(Path(name));
  ASSERT_EQ(written.size(), car.Bytes().size());
  EXPECT_EQ(std::string(written.begin() + 205, written.begin() + 217), "tthowitz.gdf");  // the picked weapon
}

struct LoadCase {
  const char* name;
  Where where;
  mode_t mode;
  std::string message;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

const LoadCase LoadCases[] = {
    {"UnreadableFile", Where::AsNobody, 0000, "File access denied."},
    {"NoFreeDescriptor", Where::NoFreeDescriptor, 0644, "Too many open files."},
};

class RealLoadFailureTest : public RealFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(RealLoadFailureTest, KeepsTheCarOnScreen) {
  const LoadCase& c = GetParam();
  if (c.where == Where::NoFreeDescriptor && Sanitized) GTEST_SKIP() << SanitizerSkip;
  CarFileBuilder::Valid().WriteTo(Path("cars/other.vcf"));
  chmod(Path("cars/other.vcf").c_str(), c.mode);
  const EditorState before = Snapshot(Form());
  const Outcome outcome = Run(
      c.where, [&] { OpenFile(Path("cars/other.vcf")); }, [&] { return Snapshot(Form()) == before; });
  ASSERT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.caption, "Torvek");
  EXPECT_EQ(outcome.text, c.message);
  EXPECT_EQ(outcome.icon, static_cast<int>(TMsgIcon::Stop));
  EXPECT_TRUE(outcome.kept) << "the editor's state changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, RealLoadFailureTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
