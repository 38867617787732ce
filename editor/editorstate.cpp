// The editor's module-level state and its reset to program-start values.
#include "editorstate.h"

namespace torvekmain {

TMainForm* MainForm = nullptr;
std::string AppCaption;

std::array<std::uint8_t, CarImageSize> CarBuffer{};
int CarBytesRead = 0;
std::vector<std::uint8_t> CarTail;

bool PaintChanged = false;
std::array<bool, 6> WeaponChanged{};

int Special1Index = 0, Special2Index = 0, Special3Index = 0;
int EngineIndex = 0, ShocksIndex = 0, BrakesIndex = 0;

bool Special1Unchanged = false, Special2Unchanged = false, Special3Unchanged = false;
bool EngineUnchanged = false, SuspensionUnchanged = false, BrakesUnchanged = false;
bool FrontWheelUnchanged = false, RearWheelUnchanged = false;
bool FrontArmorUnchanged = false, LeftArmorUnchanged = false, RightArmorUnchanged = false, RearArmorUnchanged = false;
bool FrontChassisUnchanged = false, LeftChassisUnchanged = false, RightChassisUnchanged = false,
     RearChassisUnchanged = false;

char FrontSizeLetter = '\0';
char RearSizeLetter = '\0';

void ResetModuleState() {
  MainForm = nullptr;
  AppCaption.clear();
  CarBuffer.fill(0);
  CarBytesRead = 0;
  CarTail.clear();
  PaintChanged = false;
  WeaponChanged.fill(false);
  Special1Index = Special2Index = Special3Index = 0;
  EngineIndex = ShocksIndex = BrakesIndex = 0;
  Special1Unchanged = Special2Unchanged = Special3Unchanged = false;
  EngineUnchanged = SuspensionUnchanged = BrakesUnchanged = false;
  FrontWheelUnchanged = RearWheelUnchanged = false;
  FrontArmorUnchanged = LeftArmorUnchanged = RightArmorUnchanged = RearArmorUnchanged = false;
  FrontChassisUnchanged = LeftChassisUnchanged = RightChassisUnchanged = RearChassisUnchanged = false;
  FrontSizeLetter = RearSizeLetter = '\0';
}

}  // namespace torvekmain
