// Which file a save writes: through symbolic links, never a pipe, device or socket, at the longest
// path the system allows.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "real_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarFileBuilder;
using testing_support::EditedCarTest;
using testing_support::FolderEntries;
using testing_support::ReadBytes;
using testing_support::RealFileTest;
using testing_support::TreeEntries;

using SaveTargetTest = RealFileTest;

struct LinkCase {
  const char* name;
  // Each link under the root and its text; a text that begins with "/" is taken under the root.
  std::vector<std::pair<std::string, std::string>> links;
  std::string saveAs;
  std::string written;  // the file that receives the car, or empty where the save fails
  std::string message;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

const LinkCase LinkCases[] = {
    {"RelativeLink", {{"cars/link.vcf", "../store/car.vcf"}}, "cars/link.vcf", "store/car.vcf", ""},
    {"AbsoluteLink", {{"cars/link.vcf", "/store/car.vcf"}}, "cars/link.vcf", "store/car.vcf", ""},
    // The second link's text is relative to its own folder, not to the first link's.
    {"LinkToALink", {{"cars/link.vcf", "../store/next.vcf"}, {"store/next.vcf", "deep/car.vcf"}}, "cars/link.vcf",
     "store/deep/car.vcf", ""},
    {"DanglingLink", {{"cars/link.vcf", "../store/new.vcf"}}, "cars/link.vcf", "store/new.vcf", ""},
    {"LinkLoop", {{"cars/a.vcf", "b.vcf"}, {"cars/b.vcf", "a.vcf"}}, "cars/a.vcf", "", "I/O error 40."},
    {"LinkIntoAMissingFolder", {{"cars/link.vcf", "../nowhere/car.vcf"}}, "cars/link.vcf", "", "File not found."},
    {"LinkToAFolder", {{"cars/link.vcf", "../store"}}, "cars/link.vcf", "", "File access denied."},
};

class SaveThroughLinkTest : public SaveTargetTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  std::string LinkText(const std::string& text) const {
    return text.front() == '/' ? Path(text.substr(1)).string() : text;
  }
};

TEST_P(SaveThroughLinkTest, WritesWhereTheLinksLeadAndKeepsThem) {
  const LinkCase& c = GetParam();
  const auto old = CarFileBuilder::Valid(300);
  fs::create_directories(Path("store/deep"));
  old.WriteTo(Path("store/car.vcf"));
  old.WriteTo(Path("store/deep/car.vcf"));
  for (const auto& [link, text] : c.links) fs::create_symlink(LinkText(text), Path(link));
  auto expectedTree = TreeEntries(Path(""));
  if (!c.written.empty() && !fs::exists(Path(c.written))) expectedTree.push_back(c.written);
  std::sort(expectedTree.begin(), expectedTree.end());

  SaveAs(Path(c.saveAs).string());
  EXPECT_EQ(LastMessage().text, c.message);
  EXPECT_EQ(MarksSet(), !c.message.empty());
  for (const auto& [link, text] : c.links) {
    EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
    EXPECT_EQ(fs::read_symlink(Path(link)).string(), LinkText(text)) << link;
  }
  EXPECT_EQ(TreeEntries(Path("")), expectedTree);
  const auto saved = SavedBytes();
  for (const char* other : {"store/car.vcf", "store/deep/car.vcf"})
    EXPECT_EQ(ReadBytes(Path(other)), other == c.written ? saved : old.Bytes()) << other;
  if (!c.written.empty()) {
    EXPECT_EQ(ReadBytes(Path(c.written)), saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveThroughLinkTest, ::testing::ValuesIn(LinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Replacing one name would leave the other with the old car.
TEST_F(SaveTargetTest, BothNamesOfAHardLinkedFileGetTheCar) {
  fs::create_hard_link(Path("cars/car.vcf"), Path("cars/twin.vcf"));
  struct stat before {};
  ASSERT_EQ(stat(Path("cars/car.vcf").c_str(), &before), 0);
  Save();
  EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
  struct stat after {};
  ASSERT_EQ(stat(Path("cars/car.vcf").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(FolderEntries(Path("cars")), (std::vector<std::string>{"car.vcf", "twin.vcf"}));
  const auto saved = SavedBytes();
  EXPECT_EQ(ReadBytes(Path("cars/car.vcf")), saved);
  EXPECT_EQ(ReadBytes(Path("cars/twin.vcf")), saved);
  EXPECT_NE(saved, car.Bytes());
}

// Makes a name that is no regular file; gives the name, or empty where this system cannot make it.
struct SpecialCase {
  const char* name;
  std::string (*make)(const fs::path& cars);
  mode_t type;  // of what the name leads to, afterwards as before
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.name; }

const SpecialCase SpecialCases[] = {
    {"NamedPipe",
     [](const fs::path& cars) -> std::string {
       return mkfifo((cars / "pipe.vcf").c_str(), 0666) == 0 ? "pipe.vcf" : "";
     },
     S_IFIFO},
    {"LinkToANamedPipe",
     [](const fs::path& cars) -> std::string {
       if (mkfifo((cars / "pipe").c_str(), 0666) != 0) return "";
       fs::create_symlink("pipe", cars / "link.vcf");
       return "link.vcf";
     },
     S_IFIFO},
    // The null device made again inside the test's folder: a fault must not replace the system's own.
    {"NullDevice",
     [](const fs::path& cars) -> std::string {
       return mknod((cars / "null.vcf").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? "null.vcf" : "";
     },
     S_IFCHR},
    {"Socket",
     [](const fs::path& cars) -> std::string {
       sockaddr_un address {};
       address.sun_family = AF_UNIX;
       const std::string path = (cars / "socket.vcf").string();
       if (path.size() >= sizeof address.sun_path) return "";
       std::strcpy(address.sun_path, path.c_str());
       const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
       const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
       if (fd >= 0) close(fd);
       return bound ? "socket.vcf" : "";
     },
     S_IFSOCK},
};

class SpecialTargetTest : public SaveTargetTest, public ::testing::WithParamInterface<SpecialCase> {};

// Open takes such a name for a missing file, so it becomes the Save target; neither may wait on it.
TEST_P(SpecialTargetTest, IsNeitherOpenedNorSaved) {
  const SpecialCase& c = GetParam();
  const std::string name = c.make(Path("cars"));
  if (name.empty()) GTEST_SKIP() << "this system cannot make one here";
  const std::string path = Path("cars/" + name).string();
  const auto tree = TreeEntries(Path(""));
  alarm(20);  // a blocking open ends the run instead of hanging it
  OpenFile(path);
  EXPECT_EQ(LastMessage().text, "The file " + path + "\n\rDoes Not Exist.");
  Save();
  alarm(0);
  EXPECT_EQ(LastMessage().caption, "Torvek");
  EXPECT_EQ(LastMessage().text, "File access denied.");
  EXPECT_TRUE(MarksSet());
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & S_IFMT, c.type);
  EXPECT_EQ(TreeEntries(Path("")), tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialTargetTest, ::testing::ValuesIn(SpecialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The system's own null device, for a user who may not make one; the folder /dev refuses a scratch file.
TEST_F(SaveTargetTest, TheNullDeviceIsNotWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root could replace the system's device; NullDevice covers root";
  SaveAs("/dev/null");
  EXPECT_EQ(LastMessage().text, "File access denied.");
  EXPECT_TRUE(MarksSet());
}

// The scratch name lies in the folder's descriptor, so it adds nothing to the length of the path.
TEST_F(EditedCarTest, APathAsLongAsTheSystemAllowsIsOpenedAndSaved) {
  std::size_t room = PATH_MAX - 1 - Path("").string().size() - std::string("/car.vcf").size();
  std::string folder;
  for (; room > 201; room -= 201) folder += std::string(200, 'd') + '/';
  folder += std::string(room, 'd');
  ASSERT_EQ(Path(folder + "/car.vcf").string().size(), static_cast<std::size_t>(PATH_MAX - 1));
  fs::create_directories(Path(folder));
  OpenEditedCar(folder + "/car.vcf");
  Save();
  SaveAs(Path(folder + "/new.vcf").string());
  EXPECT_TRUE(messages.shown.empty()) << LastMessage().text;
  EXPECT_EQ(FolderEntries(Path(folder)), (std::vector<std::string>{"car.vcf", "new.vcf"}));
  EXPECT_EQ(ReadBytes(Path(folder + "/car.vcf")), ReadBytes(Path(folder + "/new.vcf")));
  EXPECT_NE(ReadBytes(Path(folder + "/car.vcf")), car.Bytes());
}

}  // namespace
