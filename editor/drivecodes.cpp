// Special equipment and drivetrain codes: one byte per list, the code at the start of each item.
#include <array>
#include <exception>

#include "hexutils.h"
#include "torvekmain.h"

namespace torvekmain {

using namespace forms;

namespace {

struct CodeField {
  TComboBox* list;
  int offset;
  int* index;
  int bound;
  bool* unchanged;
};
using CodeFields = std::array<CodeField, 3>;

CodeFields Specials(const TMainForm& f) {
  return {{{f.Spec1, 165, &Special1Index, 10, &Special1Unchanged},
           {f.Spec2, 177, &Special2Index, 10, &Special2Unchanged},
           {f.Spec3, 189, &Special3Index, 10, &Special3Unchanged}}};
}

CodeFields Drivetrain(const TMainForm& f) {
  return {{{f.Engine, 70, &EngineIndex, 4, &EngineUnchanged},
           {f.Shocks, 74, &ShocksIndex, 4, &SuspensionUnchanged},
           {f.Brakes, 78, &BrakesIndex, 4, &BrakesUnchanged}}};
}

void Encode(const CodeFields& fields) {
  for (const auto& field : fields) {
    const std::string text = field.list->Text();
    // The list may still stand where an earlier car left it: only the user's pick replaces the byte.
    if (*field.unchanged || text.empty()) continue;
    CarBuffer[static_cast<std::size_t>(field.offset)] = static_cast<std::uint8_t>(HexValue(text.substr(0, 2)));
  }
}

// Every byte of the group is decoded; one whose hex text holds a letter gets NoIndex, and the
// conversion error of the first such byte is raised once all are done.
void Decode(const CodeFields& fields) {
  std::exception_ptr firstError;
  for (const auto& field : fields) {
    *field.unchanged = true;
    try {
      *field.index = StrToInt(HexText(CarBuffer[static_cast<std::size_t>(field.offset)], 2));
    } catch (const EConvertError&) {
      *field.index = NoIndex;
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

void Apply(const CodeFields& fields) {
  for (const auto& field : fields)
    if (*field.index >= 0 && *field.index < field.bound) field.list->SetItemIndex(*field.index);
}

void NoteUserPick(const CodeFields& fields, const TComponent* sender) {
  for (const auto& field : fields)
    if (field.list == sender) *field.unchanged = false;
}

}  // namespace

void TMainForm::EncodeSpecials() { Encode(Specials(*this)); }
void TMainForm::EncodeDrivetrain() { Encode(Drivetrain(*this)); }
void TMainForm::DecodeSpecials() { Decode(Specials(*this)); }
void TMainForm::ApplySpecials() { Apply(Specials(*this)); }
void TMainForm::DecodeDrivetrain() { Decode(Drivetrain(*this)); }
void TMainForm::ApplyDrivetrain() { Apply(Drivetrain(*this)); }

void TMainForm::Spec1Change(TComponent* sender) {
  NoteUserPick(Specials(*this), sender);
  NoteUserPick(Drivetrain(*this), sender);
}

}  // namespace torvekmain
