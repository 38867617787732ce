// Open, a few user edits, then Save As: what a fresh editor must write, and what it does write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// One action of the user between Open and Save As.
struct UserEdit {
  enum class Kind { PickCode, PickStyle, ClickSize, Arrow, Type, PageButton };
  Kind kind;
  // PickCode: Spec1, Spec2, Spec3, Engine, Shocks, Brakes; PickStyle, ClickSize: the axle, front first;
  // Arrow, Type: armorF, armorL, armorR, armorB, chasF, chasL, chasR, chasB; PageButton: armorMin,
  // armorMax, ChasMin, ChasMax.
  int target;
  // The entry picked, the size (0 for 13 inches), the arrow (+1 up, -1 down), the typed text's
  // place in TypedTexts; unused for PageButton.
  int value;
};

// What Type may enter; typing works in armorF and chasF only.
extern const std::vector<std::string> TypedTexts;

// Up to three edits, each on a control that is there; none about a quarter of the time.
std::vector<UserEdit> RandomEdits(std::mt19937& rng);
std::string Describe(const std::vector<UserEdit>& edits);

struct OpenSaveOutcome {
  std::optional<std::vector<std::uint8_t>> saved;  // the written file; nothing when no file was written
  std::vector<std::string> messages;               // the texts of the boxes shown, in order
  bool inputUnchanged = true;

  bool operator==(const OpenSaveOutcome&) const = default;
};

// Worked out from the car file layout alone, independent of the editor's code: every field whose
// control the edits did not change goes back as read, but for a restricted wheel style that Open
// moved to 13 inches; a changed control's field is written from what the control shows.
OpenSaveOutcome ExpectedOpenSave(const std::vector<std::uint8_t>& input, const std::vector<UserEdit>& edits);

// Runs the real form in a fresh application over the real file service, in folder.
OpenSaveOutcome ActualOpenSave(const std::vector<std::uint8_t>& input, const std::vector<UserEdit>& edits,
                               const std::filesystem::path& folder);

// The first offset where the two outcomes' saved files differ, for a readable failure.
std::string DescribeDifference(const OpenSaveOutcome& expected, const OpenSaveOutcome& actual);

}  // namespace testing_support
