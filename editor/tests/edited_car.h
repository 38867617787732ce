// An edited car on screen, and a snapshot of what a failed step must keep.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support.h"

namespace testing_support {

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

  // The bytes a save of the car on screen writes, from a Save As onto a plain new file.
  std::vector<std::uint8_t> SavedBytes() {
    SaveAs(Path("reference.vcf").string());
    const auto bytes = ReadBytes(Path("reference.vcf"));
    std::filesystem::remove(Path("reference.vcf"));
    return bytes;
  }

  const CarFileBuilder car = CarFileBuilder::Valid(700).Name("First" + std::string(10, '\0')).Weapon(3, 'x', "");
};

// Every name under a folder, links not followed, relative to it and sorted: what a save may not add to.
std::vector<std::string> TreeEntries(const std::filesystem::path& folder);

}  // namespace testing_support
