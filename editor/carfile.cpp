// Reading a car file into the image and writing the image back.
#include "forms/application.h"
#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

namespace {

constexpr std::size_t NameOffset = 28;
constexpr std::size_t NameLength = 15;
// No car file comes near this; the bytes past the image are held in memory until the next save.
constexpr std::uint64_t LargestCarFile = 16 * 1024 * 1024;

FileService& Files() { return *Application->Platform().files; }

Exception TooLarge(const std::string& fileName, std::uint64_t size) {
  return Exception("The file " + fileName + " is too large for a car file: " + std::to_string(size) +
                   " bytes, more than 16 MiB");
}

// The bytes after the image, up to the end of the file, which may have grown since its size was taken.
std::vector<std::uint8_t> ReadRest(FileHandle file, const std::string& fileName) {
  std::vector<std::uint8_t> rest;
  std::uint8_t chunk[4096];
  while (std::size_t got = Files().Read(file, chunk, sizeof chunk)) {
    rest.insert(rest.end(), chunk, chunk + got);
    if (CarImageSize + rest.size() > LargestCarFile) throw TooLarge(fileName, CarImageSize + rest.size());
  }
  return rest;
}

// Letters, the blank and the characters from "[" to "`" and "{" to "~"; a zero byte does not end the scan.
std::string CarName() {
  std::string name;
  for (std::size_t i = NameOffset; i < NameOffset + NameLength; ++i) {
    const std::uint8_t b = CarBuffer[i];
    if ((b >= 0x41 && b <= 0x7E) || b == 0x20) name += static_cast<char>(b);
  }
  return name;
}

// One walk over the owned components serves all five slots.
void ShowWeaponSlots() {
  for (int slot = 1; slot <= 5; ++slot) WeaponChanged[static_cast<std::size_t>(slot)] = false;
  for (int i = 0; i < MainForm->ComponentCount(); ++i) {
    const int slot = WeaponSlotOf(MainForm->Components(i));
    if (slot == 0) continue;
    auto* list = As<TComboBox>(MainForm->Components(i));
    const bool present = CarBuffer[static_cast<std::size_t>(168 + 25 * slot)] == 'W';
    list->SetEnabled(present);
    list->SetItemIndex(0);
    list->SetColor(present ? TColor::clWindow : TColor::clBtnFace);
  }
}

}  // namespace

void LoadVehicleFile(const std::string& fileName) {
  // Read into scratch space first: a failed open, read or close leaves the car on screen intact.
  std::array<std::uint8_t, CarImageSize> image{};
  std::vector<std::uint8_t> rest;
  std::size_t count = 0;
  const FileHandle file = Files().OpenRead(fileName);
  try {
    const std::uint64_t size = Files().FileSize(file);
    if (size > LargestCarFile) throw TooLarge(fileName, size);
    count = Files().Read(file, image.data(), image.size());
    if (count == image.size()) rest = ReadRest(file, fileName);
  } catch (...) {
    try {
      Files().Close(file);
    } catch (...) {
      // The read error is the one worth showing.
    }
    throw;
  }
  Files().Close(file);

  CarBuffer = image;
  CarBytesRead = static_cast<int>(count);
  CarTail = std::move(rest);
  MainForm->SaveMenu->SetEnabled(true);
  MainForm->SaveAsMenu->SetEnabled(true);
  PaintChanged = false;
  MainForm->SetCaption(AppCaption + " - [" + CarName() + "]");
  ShowWeaponSlots();
}

void SaveVehicleFile(const std::string& fileName) {
  const FileHandle save = Files().BeginSave(fileName);
  try {
    Files().Write(save, CarBuffer.data(), static_cast<std::size_t>(CarBytesRead));
    if (!CarTail.empty()) Files().Write(save, CarTail.data(), CarTail.size());
    Files().Flush(save);
    Files().Commit(save);
  } catch (...) {
    Files().Discard(save);
    throw;
  }
  PaintChanged = false;
  WeaponChanged.fill(false);
}

}  // namespace torvekmain
