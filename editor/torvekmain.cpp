// The main form's creation, its menu commands: Open, Save and Save As, Exit and About.
#include "torvekmain.h"

#include <exception>

#include "forms/application.h"

namespace torvekmain {

using namespace forms;

namespace {

// The editor's own line break: a line feed, then a carriage return.
const char* const LineBreak = "\n\r";

}  // namespace

void TMainForm::FormCreate(TComponent*) {
  CarBytesRead = 0;
  AppCaption = "Torvek .50b";
  MainForm->SetCaption(AppCaption);
  PaintChanged = false;
  for (TComboBox* copy : {Wepn2, Wepn3, Wepn4, Wepn5}) copy->AssignItems(*Wepn1);
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TComboBox*>(Components(i))) list->SetItemIndex(0);
  FrontSizea->SetChecked(true);
  RearSizea->SetChecked(true);
}

void TMainForm::ExitMenuClick(TComponent*) { Close(); }

void TMainForm::AboutMenuClick(TComponent*) {
  const std::string text = AppCaption + LineBreak + "A car file editor for i76, by the Torvek authors" + LineBreak +
                           "WWW: http://www.example.org/torvek" + LineBreak + "EMAIL: torvek@example.org" + LineBreak +
                           "Enjoy!";
  MessageDlg(text, TMsgDlgType::mtInformation);
}

void TMainForm::OpenMenuClick(TComponent*) {
  const std::string previousName = OpenDialog1->FileName();
  if (!OpenDialog1->Execute()) return;
  const std::string name = OpenDialog1->FileName();
  if (!Application->Platform().files->FileExists(name)) {
    MessageDlg("The file " + name + LineBreak + "Does Not Exist.", TMsgDlgType::mtError);
    return;
  }
  try {
    LoadVehicleFile(name);
  } catch (...) {
    // The car on screen is still the one from the previous file, so Save must keep writing there.
    OpenDialog1->SetFileName(previousName);
    throw;
  }
  ShowArmorChassis();
  // A byte that cannot be decoded leaves its list alone; the rest of the car is still shown
  // before the first such error is reported, so the window never mixes two cars.
  std::exception_ptr firstError;
  const auto decode = [&firstError](auto step) {
    try {
      step();
    } catch (const EConvertError&) {
      if (!firstError) firstError = std::current_exception();
    }
  };
  decode([this] { DecodeSpecials(); });
  ApplySpecials();
  decode([this] { DecodeDrivetrain(); });
  ApplyDrivetrain();
  DecodeWheelStyles();
  if (firstError) std::rethrow_exception(firstError);
}

void TMainForm::SaveMenuClick(TComponent* sender) {
  StoreArmorChassis();
  EncodeSpecials();
  EncodeDrivetrain();
  EncodeWheelStyles();
  for (int slot = 1; slot <= 5; ++slot)
    if (WeaponChanged[static_cast<std::size_t>(slot)]) WriteWeaponSlot(slot, 180 + 25 * slot);
  if (PaintChanged) WritePaintName();
  if (CarBytesRead == 0) return;
  if (sender->Name() == "SaveMenu") {
    SaveVehicleFile(OpenDialog1->FileName());
    return;
  }
  SaveDialog1->SetFileName(OpenDialog1->FileName());
  if (!SaveDialog1->Execute() || SaveDialog1->FileName().empty()) return;
  SaveVehicleFile(SaveDialog1->FileName());
}

}  // namespace torvekmain
