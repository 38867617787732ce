// The main form as designed: window, menu, dialogs, six pages with their controls, tab order, bindings.
#include <initializer_list>

#include "itemlists.h"
#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

namespace {

struct Place {
  int left, top, width, height;
};

enum class LabelLook { Plain, Underlined, OnButtonFace };
enum class Typing { Allowed, Refused };

const char* const CarFileFilter = "i76 Car Files|*.vcf";
constexpr int SpinMax = 6553;
constexpr int SpinStep = 25;

template <class T>
T* Put(TMainForm* form, const char* name, TControl* parent, Place p) {
  T* control = form->Make<T>(name, parent);
  control->SetBounds(p.left, p.top, p.width, p.height);
  return control;
}

TLabel* Label(TMainForm* form, const char* name, TControl* parent, const char* caption, Place p, TColor color,
              LabelLook look = LabelLook::Plain) {
  auto* label = Put<TLabel>(form, name, parent, p);
  label->SetCaption(caption);
  TFont font;
  font.Height = 17;
  font.Bold = true;
  font.Underline = look == LabelLook::Underlined;
  font.Color = color;
  label->SetFont(font);
  if (look == LabelLook::OnButtonFace) {
    label->SetParentColor(false);
    label->SetColor(TColor::clBtnFace);
  }
  return label;
}

TComboBox* List(TMainForm* form, const char* name, TControl* parent, Place p, int shows,
                const std::vector<std::string>& items = {}) {
  auto* list = Put<TComboBox>(form, name, parent, p);
  list->SetDropDownCount(shows);
  for (const auto& item : items) list->AddItem(item);
  return list;
}

TComboBox* SortedList(TMainForm* form, const char* name, TControl* parent, Place p, int shows,
                      const std::vector<std::string>& items) {
  auto* list = List(form, name, parent, p, shows);
  list->SetSorted(true);
  for (const auto& item : items) list->AddItem(item);
  return list;
}

TSpinEdit* Spin(TMainForm* form, const char* name, TControl* parent, Place p, Typing typing) {
  auto* spin = Put<TSpinEdit>(form, name, parent, p);
  spin->SetLimits(0, SpinMax, SpinStep);
  spin->SetEditorEnabled(typing == Typing::Allowed);
  spin->SetValue(0);
  return spin;
}

TRadioButton* Size(TMainForm* form, const char* name, TControl* parent, const char* inches, Place p) {
  auto* radio = Put<TRadioButton>(form, name, parent, p);
  radio->SetCaption(std::string(inches) + "\"");
  return radio;
}

TButton* Button(TMainForm* form, const char* name, TControl* parent, const char* caption, Place p) {
  auto* button = Put<TButton>(form, name, parent, p);
  button->SetCaption(caption);
  return button;
}

TNotifyEvent Handler(TMainForm* form, void (TMainForm::*handler)(TComponent*)) {
  return [form, handler](TComponent* sender) { (form->*handler)(sender); };
}

void NumberTabs(std::initializer_list<TControl*> controls) {
  int order = 0;
  for (TControl* control : controls) control->SetTabOrder(order++);
}

}  // namespace

TMainForm::TMainForm() : TForm("MainForm") {
  SetClientSize(424, 320);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetMaximizeBox(false);
  SetPosition(TPosition::poScreenCenter);
  BuildMenuAndDialogs();
  BuildPages();
  SetMenu(MainMenu1);
  SetTabOrders();
  BindHandlers();
}

void TMainForm::BuildMenuAndDialogs() {
  MainMenu1 = Make<TMainMenu>("MainMenu1");
  FileMenu = Make<TMenuItem>("FileMenu", nullptr, "&File");
  OpenMenu = Make<TMenuItem>("OpenMenu", FileMenu, "&Open");
  SaveMenu = Make<TMenuItem>("SaveMenu", FileMenu, "&Save");
  Sep1 = Make<TMenuItem>("Sep1", FileMenu, "-");
  ExitMenu = Make<TMenuItem>("ExitMenu", FileMenu, "E&xit");
  OpenDialog1 = Make<TOpenDialog>("OpenDialog1");
  SaveDialog1 = Make<TSaveDialog>("SaveDialog1");
  SaveAsMenu = Make<TMenuItem>("SaveAsMenu", FileMenu, "Save &As...");
  SaveAsMenu->SetMenuIndex(SaveMenu->MenuIndex() + 1);
  SaveMenu->SetEnabled(false);
  SaveAsMenu->SetEnabled(false);
  MainMenu1->AddItem(FileMenu);

  for (TOpenDialog* dialog : {OpenDialog1, static_cast<TOpenDialog*>(SaveDialog1)}) {
    dialog->SetFilter(CarFileFilter);
    dialog->SetDefaultExt("vcf");
  }
  OpenDialog1->SetOptions({TOpenOption::ofHideReadOnly});
  SaveDialog1->SetOptions({TOpenOption::ofHideReadOnly, TOpenOption::ofOverwritePrompt});
}

void TMainForm::BuildPages() {
  TabbedNotebook1 = Put<TTabbedNotebook>(this, "TabbedNotebook1", this, {0, 0, 424, 320});
  TabbedNotebook1->SetTabsPerRow(4);
  TFont tabFont;
  tabFont.Color = TColor::clBtnText;
  TabbedNotebook1->SetFont(tabFont);
  TTabPage* performance = TabbedNotebook1->AddPage("Performance");
  TTabPage* wheels = TabbedNotebook1->AddPage("Wheels");
  TTabPage* armor = TabbedNotebook1->AddPage("Armor");
  TTabPage* chassis = TabbedNotebook1->AddPage("Chassis");
  TTabPage* specials = TabbedNotebook1->AddPage("Specials");
  TTabPage* weapons = TabbedNotebook1->AddPage("Wepns/Paint");
  TabbedNotebook1->SetPageIndex(0);

  const auto underlined = LabelLook::Underlined;
  const auto onFace = LabelLook::OnButtonFace;
  const auto typed = Typing::Allowed;
  const auto fixed = Typing::Refused;

  armorF = Spin(this, "armorF", armor, {158, 52, 89, 26}, typed);
  armorL = Spin(this, "armorL", armor, {41, 124, 89, 26}, fixed);
  armorR = Spin(this, "armorR", armor, {281, 124, 89, 26}, fixed);
  armorB = Spin(this, "armorB", armor, {158, 204, 89, 26}, fixed);
  Label1 = Label(this, "Label1", armor, "Front", {180, 26, 45, 20}, TColor::clNavy, underlined);
  Label2 = Label(this, "Label2", armor, "Left", {68, 98, 34, 20}, TColor::clNavy, underlined);
  Label3 = Label(this, "Label3", armor, "Right", {303, 98, 45, 20}, TColor::clNavy, underlined);
  Label4 = Label(this, "Label4", armor, "Rear", {182, 234, 41, 20}, TColor::clNavy, underlined);
  chasF = Spin(this, "chasF", chassis, {158, 52, 89, 26}, typed);
  chasL = Spin(this, "chasL", chassis, {41, 124, 89, 26}, fixed);
  chasR = Spin(this, "chasR", chassis, {281, 124, 89, 26}, fixed);
  chasB = Spin(this, "chasB", chassis, {158, 204, 89, 26}, fixed);
  Label5 = Label(this, "Label5", chassis, "Front", {180, 26, 45, 20}, TColor::clNavy, underlined);
  Label7 = Label(this, "Label7", chassis, "Left", {68, 98, 34, 20}, TColor::clNavy, underlined);
  Label8 = Label(this, "Label8", chassis, "Right", {303, 98, 45, 20}, TColor::clNavy, underlined);
  Label9 = Label(this, "Label9", chassis, "Rear", {182, 234, 41, 20}, TColor::clNavy, underlined);
  Label10 = Label(this, "Label10", specials, "Special 1", {64, 48, 78, 20}, TColor::clRed);
  Label11 = Label(this, "Label11", specials, "Special 2", {64, 112, 78, 20}, TColor::clYellow, onFace);
  Label12 = Label(this, "Label12", specials, "Special 3", {64, 176, 78, 20}, TColor::clGreen);
  Spec1 = List(this, "Spec1", specials, {152, 44, 145, 24}, 10, SpecialItems("-"));
  Spec2 = List(this, "Spec2", specials, {152, 108, 145, 24}, 10, SpecialItems("-"));
  Spec3 = List(this, "Spec3", specials, {152, 172, 145, 24}, 10, SpecialItems(" - "));
  Label14 = Label(this, "Label14", performance, "Engine", {80, 64, 58, 20}, TColor::clRed);
  Label15 = Label(this, "Label15", performance, "Suspension", {40, 128, 98, 20}, TColor::clYellow, onFace);
  Label16 = Label(this, "Label16", performance, "Brakes", {80, 192, 60, 20}, TColor::clGreen);
  Engine = List(this, "Engine", performance, {152, 60, 153, 24}, 4, EngineItems());
  Shocks = List(this, "Shocks", performance, {152, 124, 153, 24}, 4, ShocksItems());
  Brakes = List(this, "Brakes", performance, {152, 188, 153, 24}, 4, BrakesItems());
  GroupBox1 = Put<TGroupBox>(this, "GroupBox1", wheels, {24, 16, 361, 105});
  GroupBox1->SetCaption("Front Wheels");
  FrontTires = List(this, "FrontTires", GroupBox1, {72, 32, 273, 24}, 19, WheelStyleItems());
  FrontSizea = Size(this, "FrontSizea", GroupBox1, "13", {72, 72, 41, 17});
  FrontSizeb = Size(this, "FrontSizeb", GroupBox1, "14", {128, 72, 41, 17});
  FrontSizec = Size(this, "FrontSizec", GroupBox1, "15", {184, 72, 41, 17});
  FrontSized = Size(this, "FrontSized", GroupBox1, "16", {240, 72, 41, 17});
  GroupBox2 = Put<TGroupBox>(this, "GroupBox2", wheels, {24, 144, 361, 105});
  GroupBox2->SetCaption("Rear Wheels");
  RearSizea = Size(this, "RearSizea", GroupBox2, "13", {72, 67, 41, 17});
  RearSizeb = Size(this, "RearSizeb", GroupBox2, "14", {128, 67, 41, 17});
  RearSizec = Size(this, "RearSizec", GroupBox2, "15", {184, 67, 41, 17});
  RearSized = Size(this, "RearSized", GroupBox2, "16", {240, 67, 41, 17});
  RearTires = List(this, "RearTires", GroupBox2, {72, 25, 273, 24}, 19, WheelStyleItems());
  Label6 = Label(this, "Label6", GroupBox1, "Style", {16, 36, 43, 20}, TColor::clWindowText);
  Label18 = Label(this, "Label18", GroupBox2, "Style", {16, 28, 43, 20}, TColor::clWindowText);
  Label19 = Label(this, "Label19", GroupBox2, "Size", {21, 64, 38, 20}, TColor::clWindowText);
  Label20 = Label(this, "Label20", GroupBox1, "Size", {21, 68, 38, 20}, TColor::clWindowText);
  ChasMax = Button(this, "ChasMax", chassis, "Max All", {328, 8, 75, 25});
  ChasMin = Button(this, "ChasMin", chassis, "Min All", {8, 8, 75, 25});
  armorMin = Button(this, "armorMin", armor, "Min All", {8, 8, 75, 25});
  armorMax = Button(this, "armorMax", armor, "Max All", {328, 8, 75, 25});
  AboutMenu = Make<TMenuItem>("AboutMenu", nullptr, "&About");
  MainMenu1->AddItem(AboutMenu);
  Paint = SortedList(this, "Paint", weapons, {128, 20, 225, 24}, 16, PaintItems());
  Label17 = Label(this, "Label17", weapons, "Paintjob", {40, 24, 69, 20}, TColor::clBlue);
  Wepn1 = List(this, "Wepn1", weapons, {128, 64, 161, 24}, 16, WeaponItems());
  Wepn2 = List(this, "Wepn2", weapons, {128, 112, 161, 24}, 16);
  Wepn3 = List(this, "Wepn3", weapons, {128, 160, 161, 24}, 16);
  Wepn4 = List(this, "Wepn4", weapons, {128, 208, 161, 24}, 16);
  Wepn5 = List(this, "Wepn5", weapons, {128, 256, 161, 24}, 16);
  Label13 = Label(this, "Label13", weapons, "Weapon 1", {32, 64, 83, 20}, TColor::clRed);
  Label21 = Label(this, "Label21", weapons, "Weapon 2", {32, 112, 83, 20}, TColor::clRed);
  Label22 = Label(this, "Label22", weapons, "Weapon 3", {32, 160, 83, 20}, TColor::clRed);
  Label23 = Label(this, "Label23", weapons, "Weapon 4", {32, 208, 83, 20}, TColor::clRed);
  Label24 = Label(this, "Label24", weapons, "Weapon 5", {32, 256, 83, 20}, TColor::clRed);
}

void TMainForm::SetTabOrders() {
  NumberTabs({TabbedNotebook1});
  NumberTabs({Engine, Shocks, Brakes});
  NumberTabs({GroupBox1, GroupBox2});
  NumberTabs({FrontTires, FrontSizea, FrontSizeb, FrontSizec, FrontSized});
  NumberTabs({RearSizea, RearSizeb, RearSizec, RearSized, RearTires});
  NumberTabs({armorF, armorL, armorR, armorB, armorMin, armorMax});
  NumberTabs({chasF, chasL, chasR, chasB, ChasMax, ChasMin});
  NumberTabs({Spec1, Spec2, Spec3});
  NumberTabs({Paint, Wepn1, Wepn2, Wepn3, Wepn4, Wepn5});
}

void TMainForm::BindHandlers() {
  OnCreate = Handler(this, &TMainForm::FormCreate);
  OpenMenu->OnClick = Handler(this, &TMainForm::OpenMenuClick);
  SaveMenu->OnClick = Handler(this, &TMainForm::SaveMenuClick);
  SaveAsMenu->OnClick = Handler(this, &TMainForm::SaveMenuClick);
  ExitMenu->OnClick = Handler(this, &TMainForm::ExitMenuClick);
  AboutMenu->OnClick = Handler(this, &TMainForm::AboutMenuClick);
  for (TRadioButton* size : {FrontSizea, FrontSizeb, FrontSizec, FrontSized, RearSizea, RearSizeb, RearSizec, RearSized})
    size->OnClick = Handler(this, &TMainForm::FrontSizeaClick);
  FrontTires->OnChange = Handler(this, &TMainForm::FrontTiresChange);
  RearTires->OnChange = Handler(this, &TMainForm::RearTiresChange);
  armorMin->OnClick = Handler(this, &TMainForm::armorMaxClick);
  armorMax->OnClick = Handler(this, &TMainForm::armorMaxClick);
  ChasMax->OnClick = Handler(this, &TMainForm::ChasMaxClick);
  ChasMin->OnClick = Handler(this, &TMainForm::ChasMaxClick);
  for (TComboBox* codes : {Spec1, Spec2, Spec3, Engine, Shocks, Brakes})
    codes->OnChange = Handler(this, &TMainForm::Spec1Change);
  for (TSpinEdit* box : {armorF, armorL, armorR, armorB, chasF, chasL, chasR, chasB})
    box->OnChange = Handler(this, &TMainForm::armorFChange);
  Paint->OnChange = Handler(this, &TMainForm::PaintChange);
  for (TComboBox* weapon : {Wepn1, Wepn2, Wepn3, Wepn4, Wepn5}) weapon->OnChange = Handler(this, &TMainForm::Wepn1Change);
}

}  // namespace torvekmain
