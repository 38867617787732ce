// The main form right after start-up, its control behaviour, About and Exit.
#include <algorithm>
#include <random>

#include "itemlists.h"
#include "support.h"

namespace {

using namespace forms;
using testing_support::EditorTest;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

using StartupTest = EditorTest;

TEST_F(StartupTest, WindowIsFixedCentredAndCaptioned) {
  EXPECT_EQ(Form().Name(), "MainForm");
  EXPECT_EQ(Form().Caption(), "Torvek .50b");
  EXPECT_EQ(torvekmain::AppCaption, "Torvek .50b");
  EXPECT_EQ(Form().ClientWidth(), 424);
  EXPECT_EQ(Form().ClientHeight(), 320);
  EXPECT_EQ(Form().BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_FALSE(Form().MaximizeBox());
  EXPECT_EQ(Form().Position(), TPosition::poScreenCenter);
  EXPECT_EQ(app->MainForm(), &Form());
}

TEST_F(StartupTest, MenuHoldsFileItemsWithSaveDisabled) {
  ASSERT_EQ(Form().Menu(), Form().MainMenu1);
  const auto& bar = Form().MainMenu1->Items();
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0]->Caption(), "&File");
  EXPECT_EQ(bar[1]->Caption(), "&About");
  std::vector<std::pair<std::string, bool>> items;
  for (auto* item : Form().FileMenu->Items()) items.emplace_back(item->Caption(), item->Enabled());
  const std::vector<std::pair<std::string, bool>> expected = {
      {"&Open", true}, {"&Save", false}, {"Save &As...", false}, {"-", true}, {"E&xit", true}};
  EXPECT_EQ(items, expected);
  EXPECT_TRUE(Form().Sep1->IsSeparator());
}

TEST_F(StartupTest, OwnsEveryNamedComponentInDeclaredOrder) {
  const std::vector<std::string> expected = {
      "MainMenu1", "FileMenu", "OpenMenu", "SaveMenu", "Sep1", "ExitMenu", "OpenDialog1", "SaveDialog1",
      "SaveAsMenu", "TabbedNotebook1", "armorF", "armorL", "armorR", "armorB", "Label1", "Label2", "Label3",
      "Label4", "chasF", "chasL", "chasR", "chasB", "Label5", "Label7", "Label8", "Label9", "Label10", "Label11",
      "Label12", "Spec1", "Spec2", "Spec3", "Label14", "Label15", "Label16", "Engine", "Shocks", "Brakes",
      "GroupBox1", "FrontTires", "FrontSizea", "FrontSizeb", "FrontSizec", "FrontSized", "GroupBox2", "RearSizea",
      "RearSizeb", "RearSizec", "RearSized", "RearTires", "Label6", "Label18", "Label19", "Label20", "ChasMax",
      "ChasMin", "armorMin", "armorMax", "AboutMenu", "Paint", "Label17", "Wepn1", "Wepn2", "Wepn3", "Wepn4",
      "Wepn5", "Label13", "Label21", "Label22", "Label23", "Label24"};
  std::vector<std::string> names;
  for (int i = 0; i < Form().ComponentCount(); ++i) names.push_back(Form().Components(i)->Name());
  EXPECT_EQ(names, expected);
}

TEST_F(StartupTest, NotebookHasSixPagesInTwoRowsWithTheFirstInFront) {
  auto* book = Form().TabbedNotebook1;
  std::vector<std::string> captions;
  for (int i = 0; i < book->PageCount(); ++i) captions.push_back(book->Page(i)->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Performance", "Wheels", "Armor", "Chassis", "Specials", "Wepns/Paint"}));
  EXPECT_EQ(book->TabsPerRow(), 4);
  EXPECT_EQ(book->PageIndex(), 0);
  EXPECT_EQ(book->Font().Color, TColor::clBtnText);
}

TEST_F(StartupTest, DialogsCarryTheCarFileFilterAndOptions) {
  EXPECT_EQ(Form().OpenDialog1->Filter(), "i76 Car Files|*.vcf");
  EXPECT_EQ(Form().SaveDialog1->Filter(), "i76 Car Files|*.vcf");
  EXPECT_EQ(Form().OpenDialog1->DefaultExt(), "vcf");
  EXPECT_EQ(Form().SaveDialog1->DefaultExt(), "vcf");
  EXPECT_EQ(Form().OpenDialog1->Options(), std::set<TOpenOption>{TOpenOption::ofHideReadOnly});
  EXPECT_EQ(Form().SaveDialog1->Options(),
            (std::set<TOpenOption>{TOpenOption::ofHideReadOnly, TOpenOption::ofOverwritePrompt}));
  EXPECT_EQ(Form().OpenDialog1->FileName(), "");
}

struct ListCase {
  const char* name;
  int count;
  int shows;
  std::string first;
  std::string last;
};

TEST_F(StartupTest, EveryListStartsOnItsFirstEntry) {
  const ListCase cases[] = {
      {"Engine", 4, 4, "00 - 261ci 6 cyl", "03 - 595ci V-10"},
      {"Shocks", 4, 4, "00 - Stock", "03 - EtherX Rally"},
      {"Brakes", 4, 4, "00 - 4-Wheel Drum", "03 - Aircraft Brx"},
      {"Spec1", 10, 10, "00-None", "09-Cup Holders"},
      {"Spec2", 10, 10, "00-None", "09-Cup Holders"},
      {"Spec3", 10, 10, "00 - None", "09 - Cup Holders"},
      {"FrontTires", 19, 19, "Courchelle   ", "Tractor Back"},
      {"RearTires", 19, 19, "Courchelle   ", "Tractor Back"},
      {"Paint", 79, 16, "420LG Wagon brown" + Blanks(37) + "*vikea1.vtf**", "Turret grey" + Blanks(62) + "*turret1.vtf*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TComboBox* list = nullptr;
    for (int i = 0; i < Form().ComponentCount(); ++i)
      if (Form().Components(i)->Name() == c.name) list = As<TComboBox>(Form().Components(i));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ItemCount(), c.count);
    EXPECT_EQ(list->DropDownCount(), c.shows);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->Items().front(), c.first);
    EXPECT_EQ(list->Items().back(), c.last);
    EXPECT_EQ(list->Sorted(), std::string(c.name) == "Paint");
  }
}

TEST_F(StartupTest, ItemTextsCarryTheirCodesAndBlanks) {
  EXPECT_EQ(Form().Engine->Items()[2], "02 - 432ci SHO V-8");
  EXPECT_EQ(Form().Brakes->Items()[1], "01 - Disc & Drum");
  EXPECT_EQ(Form().Spec1->Items()[5], "05-Structo Bmpr");
  EXPECT_EQ(Form().Spec3->Items()[5], "05 - Structo Bmpr");
  const std::vector<std::string> styles = {"Courchelle   ",
                                           "AMZ, Leprechaun, Lightning, Piranha   ",
                                           "Royale, Sovereign, 420LG Wagon   ",
                                           "Strider, Pickup, Bushmaster, Clydesdale",
                                           "Manta, Jackrabbit, Palamino   ",
                                           "Street Van   ",
                                           "Rattler Taladega, Pony SS   ",
                                           "Coupe (blue rims)   ",
                                           "Royale Police Cruiser   ",
                                           "Cavera",
                                           "Coupe (red rims)",
                                           "Moth Truck, School Bus Back",
                                           "Moth Truck, School Bus Front",
                                           "Army Tank Treads Front",
                                           "Army Tank Treads Back ",
                                           "Armadillo Feet ",
                                           "Police Tank Treads ",
                                           "Tractor Front",
                                           "Tractor Back"};
  EXPECT_EQ(Form().FrontTires->Items(), styles);
  EXPECT_EQ(Form().RearTires->Items(), styles);
  const auto& paint = Form().Paint->Items();
  EXPECT_EQ(paint[13], "Clydesdale grey" + Blanks(44) + "*clydsdl1.vtf");
  EXPECT_EQ(paint[64], "School Bus yellow" + Blanks(41) + "*bus1.vtf****");
  for (const auto& item : paint) {
    const auto star = item.find('*');
    ASSERT_NE(star, std::string::npos) << item;
    EXPECT_EQ(item.size() - star - 1, 12u) << item;
  }
  const auto& weapons = Form().Wepn1->Items();
  ASSERT_EQ(weapons.size(), 43u);
  EXPECT_EQ(weapons[0], "7.62mm Machine Gun" + Blanks(31) + "*gmheavy");
  EXPECT_EQ(weapons[6], "45cal Automatic" + Blanks(28) + "*gh45");
  EXPECT_EQ(weapons[42], "Howitzer" + Blanks(41) + "*tthowitz");
}

TEST_F(StartupTest, PaintIsOrderedWithoutRegardToCase) {
  const auto& paint = Form().Paint->Items();
  EXPECT_EQ(paint[0].substr(0, 17), "420LG Wagon brown");
  EXPECT_EQ(paint[60].substr(0, 15), "Royale burgundy");
  EXPECT_EQ(paint[61].substr(0, 32), "Royale Police Cruiser New Mexico");
  EXPECT_EQ(paint[62].substr(0, 29), "Royale Police Cruiser sheriff");

  auto shuffled = torvekmain::PaintItems();
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(76));
  TComboBox sorted(nullptr, "sorted", nullptr);
  sorted.SetSorted(true);
  for (const auto& item : shuffled) sorted.AddItem(item);
  EXPECT_EQ(sorted.Items(), paint);
}

TEST_F(StartupTest, WeaponListsAreIndependentCopies) {
  for (TComboBox* list : {Form().Wepn1, Form().Wepn2, Form().Wepn3, Form().Wepn4, Form().Wepn5}) {
    EXPECT_EQ(list->Items(), Form().Wepn1->Items());
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_TRUE(list->Enabled());
  }
  Pick(Form().Wepn2, 7);
  EXPECT_EQ(Form().Wepn2->ItemIndex(), 7);
  for (TComboBox* other : {Form().Wepn1, Form().Wepn3, Form().Wepn4, Form().Wepn5}) EXPECT_EQ(other->ItemIndex(), 0);
}

TEST_F(StartupTest, BothAxlesStartAtThirteenInchesWithEverySizeEnabled) {
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'a');
  EXPECT_EQ(torvekmain::RearSizeLetter, 'a');
  EXPECT_TRUE(Form().FrontSizea->Checked());
  EXPECT_TRUE(Form().RearSizea->Checked());
  for (TRadioButton* size : {Form().FrontSizea, Form().FrontSizeb, Form().FrontSizec, Form().FrontSized,
                             Form().RearSizea, Form().RearSizeb, Form().RearSizec, Form().RearSized})
    EXPECT_TRUE(size->Enabled()) << size->Name();
  EXPECT_EQ(Form().FrontSized->Caption(), "16\"");
}

TEST_F(StartupTest, NothingIsMarkedOrReadAtStart) {
  EXPECT_EQ(torvekmain::CarBytesRead, 0);
  EXPECT_FALSE(torvekmain::PaintChanged);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(torvekmain::WeaponChanged[static_cast<std::size_t>(slot)]);
}

TEST_F(StartupTest, EachGroupBoxIsARadioGroupOfItsOwn) {
  Click(Form().RearSizec);
  EXPECT_TRUE(Form().RearSizec->Checked());
  EXPECT_FALSE(Form().RearSizea->Checked());
  EXPECT_TRUE(Form().FrontSizea->Checked());
  EXPECT_EQ(torvekmain::FrontSizeLetter, 'a');
  EXPECT_EQ(torvekmain::RearSizeLetter, 'c');
}

TEST_F(StartupTest, TheTabKeyStopsAtTheCheckedSizeButtonOfEachGroup) {
  Click(Form().RearSizec);
  for (TRadioButton* size : {Form().FrontSizea, Form().FrontSizeb, Form().FrontSizec, Form().FrontSized,
                             Form().RearSizea, Form().RearSizeb, Form().RearSizec, Form().RearSized})
    EXPECT_EQ(size->IsTabStop(), size->Checked()) << size->Name();
  // A group with no button checked is a stop at each of them.
  Form().FrontSizea->SetChecked(false);
  for (TRadioButton* size : {Form().FrontSizea, Form().FrontSizeb, Form().FrontSizec, Form().FrontSized})
    EXPECT_TRUE(size->IsTabStop()) << size->Name();
  EXPECT_FALSE(Form().RearSizea->IsTabStop());
}

TEST_F(StartupTest, ListsShowEachEntrysNameWithoutTheCodeBehindIt) {
  EXPECT_EQ(torvekmain::ShownEntryText(Form().Wepn1->Items()[0]), "7.62mm Machine Gun");
  EXPECT_EQ(torvekmain::ShownEntryText(Form().Paint->Items()[0]), "420LG Wagon brown");
  EXPECT_EQ(torvekmain::ShownEntryText(Form().Engine->Items()[0]), "00 - 261ci 6 cyl");
  EXPECT_EQ(torvekmain::ShownEntryText(Form().Spec1->Items()[5]), "05-Structo Bmpr");
}

TEST_F(StartupTest, SpinBoxesStepWithinTheirLimitsAndRefuseTypingWhereOff) {
  const std::vector<TSpinEdit*> boxes = {Form().armorF, Form().armorL, Form().armorR, Form().armorB,
                                         Form().chasF,  Form().chasL,  Form().chasR,  Form().chasB};
  for (TSpinEdit* box : boxes) {
    SCOPED_TRACE(box->Name());
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(box->Text(), "0");
    EXPECT_EQ(box->MaxValue(), 6553);
    box->UserStepDown();
    EXPECT_EQ(box->Value(), 0);
    box->UserStepUp();
    EXPECT_EQ(box->Value(), 25);
    box->SetValue(6540);
    box->UserStepUp();
    EXPECT_EQ(box->Value(), 6553);
    const bool typing = box == Form().armorF || box == Form().chasF;
    EXPECT_EQ(box->EditorEnabled(), typing);
    EXPECT_EQ(box->AcceptsTypedChar('7'), typing);
    EXPECT_FALSE(box->AcceptsTypedChar('x'));
  }
}

TEST_F(StartupTest, TypedSpinTextReadsUnclampedUntilFocusLeaves) {
  auto* box = Form().armorF;
  box->UserSetText("9000");
  EXPECT_EQ(box->Value(), 9000);
  box->FocusLost();
  EXPECT_EQ(box->Value(), 6553);
  box->UserSetText("-4");
  box->FocusLost();
  EXPECT_EQ(box->Value(), 0);
  box->UserSetText("");
  EXPECT_EQ(box->Value(), 0);
}

TEST_F(StartupTest, LabelsAreBoldInTheirColours) {
  EXPECT_EQ(Form().Label14->Font().Color, TColor::clRed);
  EXPECT_TRUE(Form().Label14->Font().Bold);
  EXPECT_EQ(Form().Label14->Font().Height, 17);
  EXPECT_TRUE(Form().Label1->Font().Underline);
  EXPECT_FALSE(Form().Label17->Font().Underline);
  EXPECT_EQ(Form().Label17->Font().Color, TColor::clBlue);
  for (TLabel* onFace : {Form().Label15, Form().Label11}) {
    EXPECT_FALSE(onFace->ParentColor());
    EXPECT_EQ(onFace->Color(), TColor::clBtnFace);
  }
  EXPECT_TRUE(Form().Label10->ParentColor());
}

TEST_F(StartupTest, TabOrderFollowsEachPage) {
  const std::vector<std::vector<TControl*>> pages = {
      {Form().Engine, Form().Shocks, Form().Brakes},
      {Form().FrontTires, Form().FrontSizea, Form().FrontSizeb, Form().FrontSizec, Form().FrontSized},
      {Form().RearSizea, Form().RearSizeb, Form().RearSizec, Form().RearSized, Form().RearTires},
      {Form().armorF, Form().armorL, Form().armorR, Form().armorB, Form().armorMin, Form().armorMax},
      {Form().chasF, Form().chasL, Form().chasR, Form().chasB, Form().ChasMax, Form().ChasMin},
      {Form().Spec1, Form().Spec2, Form().Spec3},
      {Form().Paint, Form().Wepn1, Form().Wepn2, Form().Wepn3, Form().Wepn4, Form().Wepn5}};
  for (const auto& page : pages) {
    for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i]->TabOrder(), static_cast<int>(i)) << page[i]->Name();
    // The windows are made in keyboard order: first what takes no focus, then the stops in turn.
    const std::vector<TControl*> ordered = page[0]->Parent()->ControlsInTabOrder();
    ASSERT_GE(ordered.size(), page.size());
    const std::size_t unfocused = ordered.size() - page.size();
    EXPECT_EQ(std::vector<TControl*>(ordered.begin() + static_cast<std::ptrdiff_t>(unfocused), ordered.end()), page);
    for (std::size_t i = 0; i < unfocused; ++i) EXPECT_EQ(ordered[i]->TabOrder(), -1) << ordered[i]->Name();
  }
}

TEST_F(StartupTest, AboutShowsFiveLinesEndingInEnjoy) {
  Click(Form().AboutMenu);
  ASSERT_EQ(messages.shown.size(), 1u);
  const auto shown = LastMessage();
  EXPECT_EQ(shown.caption, "Information");
  EXPECT_EQ(shown.icon, TMsgIcon::Information);
  EXPECT_EQ(shown.text,
            "Torvek .50b\n\rA car file editor for i76, by the Torvek authors\n\rWWW: http://www.example.org/torvek"
            "\n\rEMAIL: torvek@example.org\n\rEnjoy!");
}

TEST_F(StartupTest, ExitClosesTheFormAndEndsTheLoop) {
  Form().armorF->SetValue(100);
  EXPECT_FALSE(app->Terminated());
  Click(Form().ExitMenu);
  EXPECT_TRUE(app->Terminated());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(dialogs.requests.empty());
}

}  // namespace
