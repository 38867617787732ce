// What a saved file keeps: owner, group, mode, extended attributes and ACLs, by replacing it or, where
// that would lose something, by writing it in place, which a failure part-way undoes.
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "real_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarFileBuilder;
using testing_support::EditorTest;
using testing_support::FileStep;
using testing_support::GiveToNobody;
using testing_support::InPlaceFaults;
using testing_support::Nobody;
using testing_support::ReadBytes;
using testing_support::RealFileTest;
using testing_support::TreeEntries;
using testing_support::Where;

// All that a save must keep of a file, and which file it is.
struct Facts {
  ino_t inode = 0;
  nlink_t links = 0;
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
  std::map<std::string, std::string> attributes;
  bool operator==(const Facts&) const = default;
};

void PrintTo(const Facts& f, std::ostream* out) {
  *out << "{inode " << f.inode << ", links " << f.links << ", " << f.owner << ":" << f.group << ", mode " << std::oct
       << f.mode << std::dec;
  for (const auto& [name, value] : f.attributes) *out << ", " << name << " (" << value.size() << " bytes)";
  *out << '}';
}

Facts FactsOf(const fs::path& path) {
  Facts facts;
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  facts = {st.st_ino, st.st_nlink, st.st_uid, st.st_gid, st.st_mode, {}};
  std::string names(65536, '\0');
  const ssize_t length = llistxattr(path.c_str(), names.data(), names.size());
  EXPECT_GE(length, 0) << path;
  for (std::size_t at = 0; length > 0 && at < static_cast<std::size_t>(length); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(65536, '\0');
    const ssize_t size = lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
    EXPECT_GE(size, 0) << name;
    value.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    facts.attributes[name] = value;
  }
  return facts;
}

// Empty when set; otherwise why this system cannot hold one, to skip the case.
std::string SetAttribute(const fs::path& path, const std::string& name, const std::string& value) {
  if (setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0) return "";
  return "cannot set " + name + " here: " + std::strerror(errno);
}

std::string AddAclEntry(const fs::path& path) {
  const int status = std::system(("setfacl -m u:65534:rw '" + path.string() + "' 2>/dev/null").c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) ADD_FAILURE() << "setfacl is missing (Debian package acl)";
  return status == 0 ? "" : "this file system takes no ACL";
}

// A user attribute and an ACL entry for nobody, which also gives the ACL a mask.
std::string AddNoteAndAclEntry(const fs::path& path) {
  const std::string skip = SetAttribute(path, "user.torvek.note", "keep me");
  return skip.empty() ? AddAclEntry(path) : skip;
}

struct KeepCase {
  const char* name;
  Where where;
  bool rootOnly;  // needs a file owned by someone else, or an attribute only root may set
  std::string (*arrange)(const fs::path& root);  // gives a reason to skip, or empty
  bool replaced;  // by a scratch file, the normal way; otherwise written in place
};

void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.name; }

const KeepCase KeepCases[] = {
    {"OrdinaryFile", Where::InProcess, false, [](const fs::path&) { return std::string(); }, true},
    // Changing the owner after the mode would clear the set-id bits; keeping the saver's would hand them to root.
    {"AnotherUsersSetIdFileSavedByRoot", Where::InProcess, true,
     [](const fs::path& root) {
       EXPECT_EQ(chown((root / "cars/car.vcf").c_str(), Nobody, Nobody), 0);
       chmod((root / "cars/car.vcf").c_str(), 06755);
       return std::string();
     },
     true},
    {"UserAttributeAndAcl", Where::InProcess, false,
     [](const fs::path& root) { return AddNoteAndAclEntry(root / "cars/car.vcf"); }, true},
    {"UserAttributeAndAclOfTheSaver", Where::AsNobody, false,
     [](const fs::path& root) {
       GiveToNobody(root / "cars/car.vcf");
       return AddNoteAndAclEntry(root / "cars/car.vcf");
     },
     true},
    // Only root may set a security attribute, so the saver cannot give it to a scratch file.
    {"AttributeTheSaverCannotSet", Where::AsNobody, true,
     [](const fs::path& root) {
       GiveToNobody(root / "cars/car.vcf");
       return SetAttribute(root / "cars/car.vcf", "security.torvek", "label");
     },
     false},
    {"HardLink", Where::InProcess, false,
     [](const fs::path& root) {
       fs::create_hard_link(root / "cars/car.vcf", root / "cars/twin.vcf");
       return std::string();
     },
     false},
    // The saver may write the file but cannot give a scratch file its owner.
    {"AnotherUsersWritableFile", Where::AsNobody, true,
     [](const fs::path& root) {
       chmod((root / "cars/car.vcf").c_str(), 0666);
       return std::string();
     },
     false},
    {"StickyFolderAnotherUsersWritableFile", Where::AsNobody, true,
     [](const fs::path& root) {
       chmod((root / "cars").c_str(), 01777);
       chmod((root / "cars/car.vcf").c_str(), 0666);
       return std::string();
     },
     false},
    {"WritableFileInAFolderThatRefusesNewFiles", Where::AsNobody, false,
     [](const fs::path& root) {
       GiveToNobody(root / "cars/car.vcf");
       chmod((root / "cars").c_str(), 0555);
       return std::string();
     },
     false},
};

class KeepTest : public RealFileTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepTest, SavesTheCarAndKeepsTheFilesFacts) {
  const KeepCase& c = GetParam();
  if (c.rootOnly && geteuid() != 0) GTEST_SKIP() << "needs root to arrange";
  if (const std::string skip = c.arrange(Path("")); !skip.empty()) GTEST_SKIP() << skip;
  const Facts before = FactsOf(Path("cars/car.vcf"));
  const auto entries = TreeEntries(Path(""));
  const auto outcome = Run(c.where, [this] { Save(); }, [this] { return !MarksSet(); });
  ASSERT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.text, "");
  EXPECT_TRUE(outcome.kept) << "the change marks stayed set";

  Facts after = FactsOf(Path("cars/car.vcf"));
  EXPECT_EQ(after.inode != before.inode, c.replaced);
  after.inode = before.inode;
  EXPECT_EQ(after, before);
  EXPECT_EQ(TreeEntries(Path("")), entries);
  const auto written = ReadBytes(Path("cars/car.vcf"));
  chmod(Path("cars").c_str(), 0777);
  SaveAs(Path("cars/reference.vcf").string());
  EXPECT_EQ(written, ReadBytes(Path("cars/reference.vcf")));
  EXPECT_NE(written, car.Bytes());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepTest, ::testing::ValuesIn(KeepCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PartWayCase {
  const char* name;
  std::size_t oldSize;  // of the file written over; the car on screen has 700 bytes
  InPlaceFaults::Call call;
};

void PrintTo(const PartWayCase& c, std::ostream* out) { *out << c.name; }

const PartWayCase PartWayCases[] = {
    {"WriteOverTheSameLength", 700, InPlaceFaults::Call::Write},
    {"WritePastTheOldEnd", 300, InPlaceFaults::Call::Write},
    {"SyncOfALongerFile", 300, InPlaceFaults::Call::Sync},
    {"TruncateOfAShorterFile", 2000, InPlaceFaults::Call::Truncate},
    // The truncation has cut the old end off by then.
    {"SyncAfterTheTruncate", 2000, InPlaceFaults::Call::Sync},
};

class InPlaceFailureTest : public RealFileTest, public ::testing::WithParamInterface<PartWayCase> {};

// A hard link makes the save write in place; its failure puts back every old byte and the old length.
TEST_P(InPlaceFailureTest, PutsTheOldFileBack) {
  const PartWayCase& c = GetParam();
  const auto old = CarFileBuilder::Valid(c.oldSize).Name("Old one");
  old.WriteTo(Path("cars/old.vcf"));
  fs::create_hard_link(Path("cars/old.vcf"), Path("cars/twin.vcf"));
  const Facts before = FactsOf(Path("cars/old.vcf"));
  const auto entries = TreeEntries(Path(""));
  files.FailInPlace(c.call, EIO);
  SaveAs(Path("cars/old.vcf").string());
  ExpectStopBox("I/O error 5.");
  EXPECT_TRUE(MarksSet());
  EXPECT_EQ(ReadBytes(Path("cars/old.vcf")), old.Bytes());
  EXPECT_EQ(FactsOf(Path("cars/old.vcf")), before);
  EXPECT_EQ(TreeEntries(Path("")), entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceFailureTest, ::testing::ValuesIn(PartWayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps before the write in place must not touch the file either.
TEST_F(RealFileTest, AnEarlierFailedStepLeavesAHardLinkedFile) {
  fs::create_hard_link(Path("cars/car.vcf"), Path("cars/twin.vcf"));
  for (const FileStep step : {FileStep::BeginSave, FileStep::Write, FileStep::Flush, FileStep::Commit}) {
    SCOPED_TRACE(testing_support::StepName(step));
    files.FailWithSystemError(step, ENOSPC);
    Save();
    EXPECT_EQ(LastMessage().text, "Disk full.");
    EXPECT_TRUE(MarksSet());
    EXPECT_EQ(ReadBytes(Path("cars/car.vcf")), car.Bytes());
    EXPECT_EQ(fs::hard_link_count(Path("cars/car.vcf")), 2u);
  }
}

using CarFileTest = EditorTest;

TEST_F(CarFileTest, ASaveKeepsTheTargetsPermissionBits) {
  OpenCar(CarFileBuilder::Valid());
  chmod(Path("car.vcf").c_str(), 0640);
  Save();
  struct stat st {};
  ASSERT_EQ(stat(Path("car.vcf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
