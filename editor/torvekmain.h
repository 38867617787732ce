// The editor's main form TMainForm: its components, its handlers and the field transfers it owns.
#pragma once

#include <string>
#include <vector>

#include "editorstate.h"
#include "forms/controls.h"
#include "forms/dialogs.h"

namespace torvekmain {

class TMainForm : public forms::TForm {
 public:
  TMainForm();

  // The named components, in the order the form owns them.
  forms::TMainMenu* MainMenu1;
  forms::TMenuItem* FileMenu;
  forms::TMenuItem* OpenMenu;
  forms::TMenuItem* SaveMenu;
  forms::TMenuItem* Sep1;
  forms::TMenuItem* ExitMenu;
  forms::TOpenDialog* OpenDialog1;
  forms::TSaveDialog* SaveDialog1;
  forms::TMenuItem* SaveAsMenu;
  forms::TTabbedNotebook* TabbedNotebook1;
  forms::TSpinEdit* armorF;
  forms::TSpinEdit* armorL;
  forms::TSpinEdit* armorR;
  forms::TSpinEdit* armorB;
  forms::TLabel* Label1;
  forms::TLabel* Label2;
  forms::TLabel* Label3;
  forms::TLabel* Label4;
  forms::TSpinEdit* chasF;
  forms::TSpinEdit* chasL;
  forms::TSpinEdit* chasR;
  forms::TSpinEdit* chasB;
  forms::TLabel* Label5;
  forms::TLabel* Label7;
  forms::TLabel* Label8;
  forms::TLabel* Label9;
  forms::TLabel* Label10;
  forms::TLabel* Label11;
  forms::TLabel* Label12;
  forms::TComboBox* Spec1;
  forms::TComboBox* Spec2;
  forms::TComboBox* Spec3;
  forms::TLabel* Label14;
  forms::TLabel* Label15;
  forms::TLabel* Label16;
  forms::TComboBox* Engine;
  forms::TComboBox* Shocks;
  forms::TComboBox* Brakes;
  forms::TGroupBox* GroupBox1;
  forms::TComboBox* FrontTires;
  forms::TRadioButton* FrontSizea;
  forms::TRadioButton* FrontSizeb;
  forms::TRadioButton* FrontSizec;
  forms::TRadioButton* FrontSized;
  forms::TGroupBox* GroupBox2;
  forms::TRadioButton* RearSizea;
  forms::TRadioButton* RearSizeb;
  forms::TRadioButton* RearSizec;
  forms::TRadioButton* RearSized;
  forms::TComboBox* RearTires;
  forms::TLabel* Label6;
  forms::TLabel* Label18;
  forms::TLabel* Label19;
  forms::TLabel* Label20;
  forms::TButton* ChasMax;
  forms::TButton* ChasMin;
  forms::TButton* armorMin;
  forms::TButton* armorMax;
  forms::TMenuItem* AboutMenu;
  forms::TComboBox* Paint;
  forms::TLabel* Label17;
  forms::TComboBox* Wepn1;
  forms::TComboBox* Wepn2;
  forms::TComboBox* Wepn3;
  forms::TComboBox* Wepn4;
  forms::TComboBox* Wepn5;
  forms::TLabel* Label13;
  forms::TLabel* Label21;
  forms::TLabel* Label22;
  forms::TLabel* Label23;
  forms::TLabel* Label24;

  // Event handlers; each takes the component whose event fired.
  void OpenMenuClick(forms::TComponent* sender);
  void ExitMenuClick(forms::TComponent* sender);
  void SaveMenuClick(forms::TComponent* sender);
  void FormCreate(forms::TComponent* sender);
  void FrontSizeaClick(forms::TComponent* sender);
  void ChasMaxClick(forms::TComponent* sender);
  void armorMaxClick(forms::TComponent* sender);
  void AboutMenuClick(forms::TComponent* sender);
  void FrontTiresChange(forms::TComponent* sender);
  void RearTiresChange(forms::TComponent* sender);
  void PaintChange(forms::TComponent* sender);
  void Wepn1Change(forms::TComponent* sender);
  // The user changed a special or drivetrain list (all six), or an armor or chassis box (all eight).
  void Spec1Change(forms::TComponent* sender);
  void armorFChange(forms::TComponent* sender);

  // Special and drivetrain codes between the image and their lists.
  void EncodeSpecials();
  void EncodeDrivetrain();
  void DecodeSpecials();
  void ApplySpecials();
  void DecodeDrivetrain();
  void ApplyDrivetrain();

  // Stores the selected paint item's file name into the image.
  void WritePaintName();

 private:
  void BuildMenuAndDialogs();
  void BuildPages();
  void BindHandlers();
  void SetTabOrders();
  // Sets every owned spin box whose name begins with prefix to the value the button's caption asks for.
  void SetAllSpinBoxes(forms::TComponent* sender, char prefix);
};

// Routines of the unit that reach the form through MainForm.
void LoadVehicleFile(const std::string& fileName);
void SaveVehicleFile(const std::string& fileName);

int ReadScaledWord(int offset);
void WriteScaledWord(int offset, int value);
void ShowArmorChassis();
void StoreArmorChassis();

// side 0 is the front axle, any other the rear; sizeCount 1 allows 13 inches only, any other all four.
void SetWheelSizeChoices(int side, int sizeCount);
extern const char* const WheelStyleCodes[19];
void EncodeWheelStyles();
void DecodeWheelStyles();

void WriteWeaponSlot(int slot, int offset);
// A weapon slot's drop-down lists are found by name: "W" first and the slot's digit fifth.
// WeaponSlotOf gives the slot (1 to 5) such a list serves, or 0 for any other component.
int WeaponSlotOf(forms::TComponent* component);
std::vector<forms::TComboBox*> SlotLists(int slot);

}  // namespace torvekmain
