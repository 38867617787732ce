// Open, a few random edits, then Save As of many pseudo-random car files: a field whose control was
// not changed comes back as read (but for a restricted wheel style Open moved to 13 inches), and a
// changed one is written from its control.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "open_save_check.h"
#include "support.h"

namespace testing_support {
namespace {

constexpr unsigned Seed = 76;  // fixed, so a failure can be replayed
#ifdef _WIN32
constexpr int Cases = 2000;  // each file call costs about a millisecond under wine
#else
constexpr int Cases = 20000;
#endif

// Mostly noise, but often with the values the decoders look for at the offsets they read,
// so that every branch of every codec is taken many times.
std::vector<std::uint8_t> RandomCar(std::mt19937& rng) {
  std::uniform_int_distribution<int> size(0, 1200), byte(0, 255), coin(0, 1);
  std::vector<std::uint8_t> car(static_cast<std::size_t>(size(rng)));
  for (auto& b : car) b = static_cast<std::uint8_t>(byte(rng));
  auto put = [&car](std::size_t offset, std::uint8_t value) {
    if (offset < car.size()) car[offset] = value;
  };
  for (std::size_t offset : {70, 74, 78, 165, 177, 189})
    if (coin(rng)) put(offset, static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 0x1A)(rng)));
  static const char* const styles[] = {"auto_0", "auto_7", "auto_f", "auto_z", "btck_1", "ftck_1", "ctnk_1",
                                       "dtnk_1", "dilo_1", "etnk_1", "xtcf_1", "ytcb_1", "Dilo_1", "dx0000"};
  static const char letters[] = "abcdeA\0";
  for (std::size_t offset : {83, 109}) {
    if (!coin(rng)) continue;
    const std::string style = styles[std::uniform_int_distribution<int>(0, 13)(rng)];
    for (std::size_t i = 0; i < 6; ++i) put(offset + i, static_cast<std::uint8_t>(style[i]));
    put(offset + 6, static_cast<std::uint8_t>(letters[std::uniform_int_distribution<int>(0, 6)(rng)]));
  }
  for (int slot = 1; slot <= 5; ++slot)
    if (coin(rng)) put(static_cast<std::size_t>(168 + 25 * slot), 'W');
  return car;
}

TEST(OpenSaveProperty, RandomCarFilesChangeOnlyTheFieldsWhoseControlsChanged) {
  // In memory where the system offers it: every case flushes its files to the disk.
  const bool shm = std::filesystem::is_directory("/dev/shm");
  const auto folder =
      MakeTemporaryFolder("torvek-property", shm ? "/dev/shm" : std::filesystem::temp_directory_path());

  std::mt19937 rng(Seed);
  int failures = 0;
  for (int i = 0; i < Cases && failures < 5; ++i) {
    const auto car = RandomCar(rng);
    const auto edits = RandomEdits(rng);
    const auto expected = ExpectedOpenSave(car, edits);
    const auto actual = ActualOpenSave(car, edits, folder);
    if (!(expected == actual)) {
      ++failures;
      ADD_FAILURE() << "case " << i << " (" << car.size() << " bytes, " << Describe(edits)
                    << "): " << DescribeDifference(expected, actual);
    }
  }
  RemoveTree(folder);
}

}  // namespace
}  // namespace testing_support
