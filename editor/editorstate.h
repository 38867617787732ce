// The editor's module-level state: the car file image, its marks and decoded codes, and the form reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace torvekmain {

class TMainForm;

constexpr int CarImageSize = 512;

// The one main form; set by the application before the form's creation handler runs.
extern TMainForm* MainForm;
// The window caption before a car is read, and the start of it afterwards.
extern std::string AppCaption;

// The first 512 bytes of the car file as read, zeros beyond the bytes read.
extern std::array<std::uint8_t, CarImageSize> CarBuffer;
// How many bytes of the image the last successful read filled; a save writes exactly these.
extern int CarBytesRead;
// The bytes after the 512th of a longer file, written back after the image so they survive a save.
extern std::vector<std::uint8_t> CarTail;

// Set when the user changes the paint list or a weapon list (slots 1 to 5; index 0 is unused).
extern bool PaintChanged;
extern std::array<bool, 6> WeaponChanged;

// Codes decoded from the image by Open; NoIndex marks a byte that could not be read.
constexpr int NoIndex = -1;
extern int Special1Index, Special2Index, Special3Index;
extern int EngineIndex, ShocksIndex, BrakesIndex;

// Set by Open for each field it decoded, cleared once the user changes that field's control. Save
// writes a field still marked back with the bytes it was read with, so a code or number that Open
// could not show survives. A wheel code that Open's size rule visibly moved to 13 inches is not marked.
extern bool Special1Unchanged, Special2Unchanged, Special3Unchanged;
extern bool EngineUnchanged, SuspensionUnchanged, BrakesUnchanged;
extern bool FrontWheelUnchanged, RearWheelUnchanged;
extern bool FrontArmorUnchanged, LeftArmorUnchanged, RightArmorUnchanged, RearArmorUnchanged;
extern bool FrontChassisUnchanged, LeftChassisUnchanged, RightChassisUnchanged, RearChassisUnchanged;

// "a" to "d" for 13 to 16 inches, one per axle; the zero character until the form is created.
extern char FrontSizeLetter;
extern char RearSizeLetter;

// Puts every variable above back to its value at program start.
void ResetModuleState();

}  // namespace torvekmain
