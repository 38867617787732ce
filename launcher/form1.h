// Form1, the launcher's one window: its controls, the flag sum, the map table and the handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/services.h"

namespace kalvr {

struct LaunchSettings;

class Form1 : public forms::Form {
 public:
  static constexpr int MapCapacity = 33;
  static constexpr const char* MapListFile = "maps.lst";
  static constexpr const char* Author = "the Kalvarine Team";

  Form1(forms::MessageBoxes& messageBoxes, forms::ProgramStart& programStart);

  // Members in the order the form draws them; Picture1 lies under all others.
  forms::PictureBox Picture1;
  forms::Label Label1;
  forms::ComboBox Combo1;
  forms::Label Label2;
  forms::ComboBox Combo2;
  forms::Label Label3;
  forms::TextBox Text1;
  forms::Label Label4;
  forms::TextBox Text2;
  forms::Label Label5;
  forms::ComboBox Combo3;
  forms::Label Label6;
  forms::TextBox Text3;
  forms::Label Label7;
  forms::TextBox Text4;
  forms::Label Label8;
  forms::TextBox Text5;
  forms::Frame Frame1;
  // Inside Frame1, from top to bottom; places are relative to the frame.
  forms::CheckBox Check7;
  forms::CheckBox Check2;
  forms::CheckBox Check3;
  forms::CheckBox Check4;
  forms::CheckBox Check5;
  forms::CheckBox Check6;
  forms::CheckBox Check1;
  forms::CheckBox Check8;
  forms::CheckBox Check9;
  forms::CheckBox Check10;
  forms::CheckBox Check11;
  forms::Label Label9;
  forms::TextBox Text6;
  forms::Shape Shape1;
  forms::PictureBox Picture2;
  forms::CommandButton Command2;
  forms::CommandButton Command1;

  // The deathmatch option boxes as they sit in Frame1, top first.
  std::array<forms::CheckBox*, 11> FlagBoxes();

  std::int16_t DmFlags() const { return dmFlags_; }
  const std::array<std::string, MapCapacity>& MapNames() const { return mapNames_; }

  // Event handlers, wired in the constructor.
  void LoadMapList();
  void FlagBoxClick(const forms::CheckBox& box);
  void ShowAbout();
  void CloseLauncher();
  void LaunchGame();

 private:
  // Shows why a value cannot go to the game and gives true, or gives false when all can.
  bool RefuseUnsafeValue(const LaunchSettings& settings);

  forms::ProgramStart& programStart_;
  std::int16_t dmFlags_ = 0;
  std::array<std::string, MapCapacity> mapNames_;
};

}  // namespace kalvr
