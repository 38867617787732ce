// Real-file cases: an edited car on screen, a snapshot of what a failed step must keep, and a runner
// that acts as another user (root passes permission checks) or without a free descriptor.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support.h"

namespace testing_support {

constexpr uid_t Nobody = 65534;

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

void PrintTo(const EditorState& s, std::ostream* out);
EditorState Snapshot(torvekmain::TMainForm& form);

// A first car on screen with unsaved edits, so every mark is set and the lists differ from a fresh load.
class EditedCarTest : public EditorTest {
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
    EXPECT_EQ(LastMessage().icon, forms::TMsgIcon::Stop);
  }

  const CarFileBuilder car = CarFileBuilder::Valid(700).Name("First" + std::string(10, '\0')).Weapon(3, 'x', "");
};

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

void GiveToNobody(const std::filesystem::path& path);

// Every name under a folder, links not followed, relative to it and sorted: what a save may not add to.
std::vector<std::string> TreeEntries(const std::filesystem::path& folder);

// The car lives in "cars", a folder anyone may enter and write, so only the case's arrangement refuses.
class RealFileTest : public EditedCarTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs act where asked and reports what it showed; kept is asked in the same process.
  Outcome Run(Where where, const std::function<void()>& act, const std::function<bool()>& kept);

 private:
  [[noreturn]] void RunChild(Where where, int out, const std::function<void()>& act, const std::function<bool()>& kept);
};

}  // namespace testing_support
