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
};
using CodeFields = std::array<CodeField, 3>;

CodeFields Specials(const TMainForm& f) {
  return {{{f.Spec1, 165, &Special1Index, 10}, {f.Spec2, 177, &Special2Index, 10}, {f.Spec3, 189, &Special3Index, 10}}};
}

CodeFields Drivetrain(const TMainForm& f) {
  return {{{f.Engine, 70, &EngineIndex, 4}, {f.Shocks, 74, &ShocksIndex, 4}, {f.Brakes, 78, &BrakesIndex, 4}}};
}

void Encode(const CodeFields& fields) {
  for (const auto& field : fields) {
    const std::string text = field.list->Text();
    if (text.empty()) continue;
    CarBuffer[static_cast<std::size_t>(field.offset)] = static_cast<std::uint8_t>(HexValue(text.substr(0, 2)));
  }
}

// Every byte of the group is decoded; one whose hex text holds a letter gets NoIndex, and the
// conversion error of the first such byte is raised once all are done.
void Decode(const CodeFields& fields) {
  std::exception_ptr firstError;
  for (const auto& field : fields) {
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

}  // namespace

void TMainForm::EncodeSpecials() { Encode(Specials(*this)); }
void TMainForm::EncodeDrivetrain() { Encode(Drivetrain(*this)); }
void TMainForm::DecodeSpecials() { Decode(Specials(*this)); }
void TMainForm::ApplySpecials() { Apply(Specials(*this)); }
void TMainForm::DecodeDrivetrain() { Decode(Drivetrain(*this)); }
void TMainForm::ApplyDrivetrain() { Apply(Drivetrain(*this)); }

}  // namespace torvekmain
