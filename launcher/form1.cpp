// Form1's layout, its handlers, and the start of Quake II.
#include "form1.h"

#include <cmath>
#include <system_error>

#include "command_line.h"
#include "forms/line_input.h"
#include "forms/numbers.h"

namespace kalvr {

Form1::Form1(forms::MessageBoxes& messageBoxes, forms::ProgramStart& programStart)
    : Form("Form1", "Kalvarine Launcher", {486, 272, 512, 384}, messageBoxes),
      // name, {left, top, width, height} in pixels, caption or initial text
      Picture1("Picture1", {0, 0, 513, 385}),
      Label1("Label1", {16, 8, 233, 17}, "Server Type:"),
      Combo1("Combo1", {16, 24, 233, 21}, {{"Listen", 0}, {"Dedicated", 1}}),
      Label2("Label2", {16, 56, 233, 17}, "Map:"),
      Combo2("Combo2", {16, 72, 233, 21}),
      Label3("Label3", {16, 104, 233, 17}, "Location of Quake II:"),
      Text1("Text1", {16, 120, 233, 19}, "c:\\quake2"),
      Label4("Label4", {16, 152, 233, 17}, "Kalvarine game dir:"),
      Text2("Text2", {16, 168, 233, 19}, "kalvr"),
      Label5("Label5", {16, 200, 233, 17}, "Teamplay:"),
      Combo3("Combo3", {16, 216, 233, 21},
             {{"Can't hurt other team members", 0},
              {"Can't hurt other team memebers or self", 1},
              {"Can hurt everyone", 2}}),
      Label6("Label6", {16, 248, 233, 17}, "Timelimit:"),
      Text3("Text3", {16, 264, 233, 19}, "0"),
      Label7("Label7", {16, 296, 233, 17}, "Fraglimit:"),
      Text4("Text4", {16, 312, 233, 19}, "0"),
      Label8("Label8", {16, 344, 233, 17}, "Maxplayers"),
      Text5("Text5", {16, 360, 233, 19}, "8"),
      Frame1("Frame1", {264, 64, 233, 201}, "Deathmatch Flags"),
      // name, place in Frame1, caption, tag (the flag value), state at start
      Check7("Check7", {8, 16, 217, 17}, "Falling Damage", "-8", 1),
      Check2("Check2", {8, 32, 217, 17}, "Weapons Stay", "4", 0),
      Check3("Check3", {8, 48, 217, 17}, "Instant Powerups", "16", 0),
      Check4("Check4", {8, 64, 217, 17}, "Allow Powerups", "-2", 1),
      Check5("Check5", {8, 80, 217, 17}, "Allow Health", "-1", 1),
      Check6("Check6", {8, 96, 217, 17}, "Allow Armor", "-2048", 1),
      Check1("Check1", {8, 112, 217, 17}, "Spawn Farthest", "512", 0),
      Check8("Check8", {8, 128, 217, 17}, "Same Map", "32", 0),
      Check9("Check9", {8, 144, 217, 17}, "Force Respawn", "1024", 0),
      Check10("Check10", {8, 160, 217, 17}, "Allow Exit", "4096", 0),
      Check11("Check11", {8, 176, 217, 17}, "Infinite Ammo", "8192", 0),
      Label9("Label9", {264, 280, 233, 17}, "Hostname:"),
      Text6("Text6", {264, 296, 233, 19}, "Disabled. Set in console with hostname <name>"),
      Shape1("Shape1", {272, 328, 121, 49}),
      Picture2("Picture2", {280, 336, 105, 33}),
      Command2("Command2", {400, 328, 105, 25}, "Close"),
      Command1("Command1", {400, 360, 105, 17}, "About"),
      programStart_(programStart) {
  Text6.SetEnabled(false);
  SetLoadHandler([this] { LoadMapList(); });
  for (forms::CheckBox* box : FlagBoxes()) box->SetClickHandler([this, box] { FlagBoxClick(*box); });
  Command1.SetClickHandler([this] { ShowAbout(); });
  Command2.SetClickHandler([this] { CloseLauncher(); });
  Picture2.SetClickHandler([this] { LaunchGame(); });
}

std::array<forms::CheckBox*, 11> Form1::FlagBoxes() {
  return {&Check7, &Check2, &Check3, &Check4, &Check5, &Check6, &Check1, &Check8, &Check9, &Check10, &Check11};
}

namespace {

std::string TrimSpaces(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Form1::LoadMapList() {
  dmFlags_ = 0;
  Combo1.SetListIndex(0);
  Combo3.SetListIndex(0);

  int count = 0;
  forms::LineInput file(MapListFile);
  // Lines past the table's end are ignored.
  while (count < MapCapacity && !file.AtEnd()) {
    std::string line = file.ReadLine();
    std::size_t quote = line.find('"');
    mapNames_[count] = TrimSpaces(line.substr(0, quote));
    std::string shown;
    if (quote != std::string::npos) {
      std::size_t closing = line.find('"', quote + 1);
      shown = line.substr(quote + 1, closing == std::string::npos ? std::string::npos : closing - quote - 1);
    }
    Combo2.AddItem(shown);
    ++count;
  }

  if (count == 0) {
    MsgBox("No maps defined!", "Error!");
    Close();
    return;
  }
  Combo2.SetListIndex(0);
}

void Form1::FlagBoxClick(const forms::CheckBox& box) {
  int state = box.Value() == 0 ? -1 : 1;
  dmFlags_ = static_cast<std::int16_t>(std::lround(dmFlags_ + state * forms::Val(box.Tag())));
}

void Form1::ShowAbout() { MsgBox(std::string("Kalvarine Launcher By ") + Author, "About"); }

void Form1::CloseLauncher() { Close(); }

void Form1::LaunchGame() {
  LaunchSettings settings;
  settings.timeLimit = forms::Val(Text3.Text());
  settings.fragLimit = forms::Val(Text4.Text());
  settings.teamPlay = Combo3.ItemData();
  settings.serverType = Combo1.Text();
  settings.quakeFolder = Text1.Text();
  settings.gameDir = Text2.Text();
  settings.dmFlags = dmFlags_;
  int map = Combo2.ListIndex();
  if (map >= 0) settings.mapName = mapNames_[map];

  if (RefuseUnsafeValue(settings)) return;

  forms::ProgramCommand command = BuildProgramCommand(settings, programStart_.ProgramPath(settings.quakeFolder));
  try {
    programStart_.Start(command);
  } catch (const std::system_error& error) {
    // The launcher stays open with the user's settings so the folder can be corrected.
    MsgBox("Quake II could not be started:\n" + command.program + ": " + error.code().message(), "Error!");
    return;
  }
  Close();
}

bool Form1::RefuseUnsafeValue(const LaunchSettings& settings) {
  struct TextSetting {
    const forms::Label& label;
    const std::string& value;
    bool isMapName;
  };
  // In the window's order, top first, so the message names the first one the user sees.
  for (const TextSetting& setting : {TextSetting{Label2, settings.mapName, true},
                                     TextSetting{Label3, settings.quakeFolder, false},
                                     TextSetting{Label4, settings.gameDir, false}}) {
    std::size_t at = UnsafeCharacter(setting.value, setting.isMapName);
    if (at == std::string::npos) continue;
    // The launcher stays open with the user's settings so the value can be corrected.
    MsgBox("Quake II was not started: \"" + setting.label.Caption() + "\" contains " +
               CharacterName(setting.value[at]) + ", which Quake II would not read as part of the setting.\n" +
               "Change the setting and try again.",
           "Error!");
    return true;
  }
  return false;
}

}  // namespace kalvr
