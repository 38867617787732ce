// Open followed by Save As, with no edit between: what a fresh editor must write, and what it does write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct OpenSaveOutcome {
  std::optional<std::vector<std::uint8_t>> saved;  // the written file; nothing when no file was written
  std::vector<std::string> messages;               // the texts of the boxes shown, in order
  bool inputUnchanged = true;

  bool operator==(const OpenSaveOutcome&) const = default;
};

// Worked out from the car file layout alone, independent of the editor's code.
OpenSaveOutcome ExpectedOpenSave(const std::vector<std::uint8_t>& input);

// Runs the real form in a fresh application over the real file service, in folder.
OpenSaveOutcome ActualOpenSave(const std::vector<std::uint8_t>& input, const std::filesystem::path& folder);

// The first offset where the two outcomes' saved files differ, for a readable failure.
std::string DescribeDifference(const OpenSaveOutcome& expected, const OpenSaveOutcome& actual);

}  // namespace testing_support
