// The model of an Open, edits and Save As round trip, and the run of the real form it is checked against.
#include "open_save_check.h"

#include <algorithm>
#include <array>

#include "file_bytes.h"
#include "forms/application.h"
#include "platform_files.h"
#include "torvekmain.h"

namespace testing_support {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = UserEdit::Kind;

constexpr std::size_t ImageSize = 512;
constexpr std::array<std::size_t, 6> CodeOffsets = {165, 177, 189, 70, 74, 78};
constexpr std::array<int, 6> CodeBounds = {10, 10, 10, 4, 4, 4};
constexpr std::array<std::size_t, 2> WheelOffsets = {83, 109};
constexpr std::array<std::size_t, 8> BoxOffsets = {121, 125, 129, 133, 137, 141, 145, 149};
constexpr int ShownMax = 6553;

const std::array<const char*, 19> StyleCodes = {
    "auto_0", "auto_1", "auto_2", "auto_3", "auto_4", "auto_5", "auto_6", "auto_7", "auto_8", "auto_9",
    "auto_a", "btck_1", "ftck_1", "ctnk_1", "dtnk_1", "dilo_1", "etnk_1", "xtcf_1", "ytcb_1"};

// A code byte is shown only when its two hex digits are decimal digits below the list's length;
// a fresh editor's lists stand on entry 0 otherwise.
int ShownCode(std::uint8_t b, int bound) {
  const int high = b >> 4, low = b & 0x0F;
  return high < 10 && low < 10 && high * 10 + low < bound ? high * 10 + low : 0;
}

bool HasHexLetter(std::uint8_t b) { return (b >> 4) > 9 || (b & 0x0F) > 9; }

std::string HexPair(std::uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return {digits[b >> 4], digits[b & 0x0F]};
}

// The style a wheel code names, or -1 when it names none.
int WheelIndex(const std::uint8_t* c) {
  auto hexDigit = [](std::uint8_t ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return 0;
  };
  switch (c[0]) {
    case 'a': return hexDigit(c[5]);
    case 'b': return 11;
    case 'f': return 12;
    case 'c': return 13;
    case 'd': return c[1] == 't' ? 14 : c[1] == 'i' ? 15 : -1;
    case 'e': return 16;
    case 'x': return 17;
    case 'y': return 18;
    default: return -1;
  }
}

bool Restricted(int style) { return style == 15 || style == 16; }

// What a fresh editor's controls show once the image is open, and for each field whether Save
// writes it from its control (the user changed the control, or Open visibly moved a wheel size).
struct Controls {
  std::array<int, 6> code{};
  std::array<bool, 6> codeWritten{};
  std::array<int, 2> style{};
  std::array<char, 2> letter{};
  std::array<bool, 2> wheelWritten{};
  std::array<std::string, 8> text;
  std::array<bool, 8> boxWritten{};
};

Controls Opened(const Bytes& image) {
  Controls c;
  for (std::size_t i = 0; i < CodeOffsets.size(); ++i) c.code[i] = ShownCode(image[CodeOffsets[i]], CodeBounds[i]);
  for (std::size_t axle = 0; axle < 2; ++axle) {
    const std::uint8_t* code = &image[WheelOffsets[axle]];
    const int matched = WheelIndex(code);
    const bool size = code[6] >= 'a' && code[6] <= 'd';
    c.style[axle] = matched < 0 ? 0 : matched;
    c.letter[axle] = size && !Restricted(c.style[axle]) ? static_cast<char>(code[6]) : 'a';
    c.wheelWritten[axle] = Restricted(matched) && size && code[6] != 'a';
  }
  for (std::size_t i = 0; i < BoxOffsets.size(); ++i)
    c.text[i] = std::to_string((image[BoxOffsets[i]] + 256u * image[BoxOffsets[i] + 1]) / 10);
  return c;
}

long long ValueOf(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

void Apply(Controls& c, const UserEdit& edit) {
  const auto t = static_cast<std::size_t>(edit.target);
  switch (edit.kind) {
    case Kind::PickCode:  // picking the entry shown changes nothing
      if (c.code[t] == edit.value) break;
      c.code[t] = edit.value;
      c.codeWritten[t] = true;
      break;
    case Kind::PickStyle:
      if (c.style[t] == edit.value) break;
      c.style[t] = edit.value;
      c.wheelWritten[t] = true;
      if (Restricted(edit.value)) c.letter[t] = 'a';
      break;
    case Kind::ClickSize: {  // a restricted axle's other sizes are disabled; the checked one does nothing
      const char letter = static_cast<char>('a' + edit.value);
      if (Restricted(c.style[t]) || c.letter[t] == letter) break;
      c.letter[t] = letter;
      c.wheelWritten[t] = true;
      break;
    }
    case Kind::Arrow:  // counts also where the value stays at a limit
      c.text[t] = std::to_string(std::clamp<long long>(ValueOf(c.text[t]) + 25 * edit.value, 0, ShownMax));
      c.boxWritten[t] = true;
      break;
    case Kind::Type: {  // typing the text shown changes nothing
      const std::string& text = TypedTexts[static_cast<std::size_t>(edit.value)];
      if (c.text[t] == text) break;
      c.text[t] = text;
      c.boxWritten[t] = true;
      break;
    }
    case Kind::PageButton:  // armorMin, armorMax, ChasMin, ChasMax
      for (std::size_t i = t < 2 ? 0 : 4; i < (t < 2 ? 4u : 8u); ++i) {
        c.text[i] = t == 1 || t == 3 ? std::to_string(ShownMax) : "0";
        c.boxWritten[i] = true;
      }
      break;
  }
}

void Store(const Controls& c, Bytes& image) {
  for (std::size_t i = 0; i < BoxOffsets.size(); ++i) {
    if (!c.boxWritten[i]) continue;
    const auto stored = static_cast<unsigned>(std::clamp<long long>(ValueOf(c.text[i]), 0, ShownMax) * 10);
    image[BoxOffsets[i]] = static_cast<std::uint8_t>(stored & 0xFF);
    image[BoxOffsets[i] + 1] = static_cast<std::uint8_t>(stored >> 8);
  }
  for (std::size_t i = 0; i < CodeOffsets.size(); ++i)
    if (c.codeWritten[i]) image[CodeOffsets[i]] = static_cast<std::uint8_t>(c.code[i]);
  for (std::size_t axle = 0; axle < 2; ++axle) {
    if (!c.wheelWritten[axle]) continue;
    const std::string code = StyleCodes[static_cast<std::size_t>(c.style[axle])] + std::string(1, c.letter[axle]);
    std::copy(code.begin(), code.end(), image.begin() + static_cast<std::ptrdiff_t>(WheelOffsets[axle]));
  }
}

// The user's action on the real form.
void Perform(torvekmain::TMainForm& f, const UserEdit& edit) {
  using namespace forms;
  const std::array<TComboBox*, 6> codes = {f.Spec1, f.Spec2, f.Spec3, f.Engine, f.Shocks, f.Brakes};
  const std::array<TComboBox*, 2> styles = {f.FrontTires, f.RearTires};
  const std::array<std::array<TRadioButton*, 4>, 2> sizes = {
      {{f.FrontSizea, f.FrontSizeb, f.FrontSizec, f.FrontSized}, {f.RearSizea, f.RearSizeb, f.RearSizec, f.RearSized}}};
  const std::array<TSpinEdit*, 8> boxes = {f.armorF, f.armorL, f.armorR, f.armorB, f.chasF, f.chasL, f.chasR, f.chasB};
  const std::array<TButton*, 4> buttons = {f.armorMin, f.armorMax, f.ChasMin, f.ChasMax};
  const auto t = static_cast<std::size_t>(edit.target);
  switch (edit.kind) {
    case Kind::PickCode: codes[t]->UserSelect(edit.value); break;
    case Kind::PickStyle: styles[t]->UserSelect(edit.value); break;
    case Kind::ClickSize: sizes[t][static_cast<std::size_t>(edit.value)]->UserClick(); break;
    case Kind::Arrow: edit.value > 0 ? boxes[t]->UserStepUp() : boxes[t]->UserStepDown(); break;
    case Kind::Type: boxes[t]->UserSetText(TypedTexts[static_cast<std::size_t>(edit.value)]); break;
    case Kind::PageButton: buttons[t]->Click(); break;
  }
}

class FixedDialogs : public forms::DialogService {
 public:
  FixedDialogs(std::string open, std::string save) : open_(std::move(open)), save_(std::move(save)) {}
  std::optional<std::string> Execute(forms::TDialogKind kind, const forms::TOpenDialog&) override {
    return kind == forms::TDialogKind::Open ? open_ : save_;
  }

 private:
  std::string open_, save_;
};

class CollectedMessages : public forms::MessageBoxService {
 public:
  void Show(const std::string&, const std::string& text, forms::TMsgIcon) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

}  // namespace

const std::vector<std::string> TypedTexts = {"", "0", "40", "1234", "6553", "9000", "-25", "2147483647"};

std::vector<UserEdit> RandomEdits(std::mt19937& rng) {
  const auto below = [&rng](std::size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(rng);
  };
  std::vector<UserEdit> edits(static_cast<std::size_t>(below(4)));
  for (auto& edit : edits) {
    edit.kind = static_cast<Kind>(below(6));
    switch (edit.kind) {
      case Kind::PickCode:
        edit.target = below(CodeOffsets.size());
        edit.value = below(static_cast<std::size_t>(CodeBounds[static_cast<std::size_t>(edit.target)]));
        break;
      case Kind::PickStyle: edit.target = below(2), edit.value = below(StyleCodes.size()); break;
      case Kind::ClickSize: edit.target = below(2), edit.value = below(4); break;
      case Kind::Arrow: edit.target = below(BoxOffsets.size()), edit.value = below(2) ? 1 : -1; break;
      case Kind::Type: edit.target = below(2) * 4, edit.value = below(TypedTexts.size()); break;
      case Kind::PageButton: edit.target = below(4), edit.value = 0; break;
    }
  }
  return edits;
}

std::string Describe(const std::vector<UserEdit>& edits) {
  static const char* const kinds[] = {"pick code", "pick style", "click size", "arrow", "type", "page button"};
  std::string text = edits.empty() ? "no edit" : "";
  for (const auto& edit : edits)
    text += std::string(text.empty() ? "" : ", ") + kinds[static_cast<int>(edit.kind)] + " " +
            std::to_string(edit.target) + ":" + std::to_string(edit.value);
  return text;
}

OpenSaveOutcome ExpectedOpenSave(const Bytes& input, const std::vector<UserEdit>& edits) {
  OpenSaveOutcome outcome;
  const std::size_t read = std::min(input.size(), ImageSize);
  Bytes image(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(read));
  image.resize(ImageSize);

  // Specials are decoded before the drivetrain; the first unreadable byte is the one reported.
  for (std::size_t offset : CodeOffsets) {
    if (read > 0 && HasHexLetter(image[offset])) {
      // '\'' rather than "'": GCC 12 at -O3 falsely warns (-Wrestrict, GCC bug 105329) when a string
      // literal is put before a temporary string.
      outcome.messages.push_back('\'' + HexPair(image[offset]) + "' is not a valid integer value.");
      break;
    }
  }
  if (read == 0) return outcome;  // nothing was read, so nothing is written

  Controls controls = Opened(image);
  for (const auto& edit : edits) Apply(controls, edit);
  Store(controls, image);
  image.resize(read);
  image.insert(image.end(), input.begin() + static_cast<std::ptrdiff_t>(read), input.end());
  outcome.saved = image;
  return outcome;
}

OpenSaveOutcome ActualOpenSave(const Bytes& input, const std::vector<UserEdit>& edits,
                               const std::filesystem::path& folder) {
  const auto in = folder / "in.vcf";
  const auto out = folder / "out.vcf";
  std::filesystem::remove(out);
  WriteBytes(in, input);

  FixedDialogs dialogs(in.string(), out.string());
  CollectedMessages messages;
  RealFileService files;
  torvekmain::ResetModuleState();
  {
    forms::TApplication app({&dialogs, &messages, &files});
    app.SetTitle("Torvek");
    app.CreateForm(torvekmain::MainForm);
    app.Dispatch([] { torvekmain::MainForm->OpenMenu->Click(); });
    for (const auto& edit : edits) app.Dispatch([&edit] { Perform(*torvekmain::MainForm, edit); });
    app.Dispatch([] { torvekmain::MainForm->SaveAsMenu->Click(); });
  }

  OpenSaveOutcome outcome;
  if (std::filesystem::exists(out)) outcome.saved = ReadBytes(out);
  outcome.messages = messages.texts;
  outcome.inputUnchanged = ReadBytes(in) == input;
  return outcome;
}

std::string DescribeDifference(const OpenSaveOutcome& expected, const OpenSaveOutcome& actual) {
  if (expected.messages != actual.messages) return "the message boxes differ";
  if (!actual.inputUnchanged) return "the opened file was changed";
  if (expected.saved.has_value() != actual.saved.has_value())
    return expected.saved ? "no file was written" : "a file was written where none should be";
  if (!expected.saved) return "no difference";
  const Bytes& e = *expected.saved;
  const Bytes& a = *actual.saved;
  for (std::size_t i = 0; i < std::min(e.size(), a.size()); ++i)
    if (e[i] != a[i])
      return "byte " + std::to_string(i) + ": expected " + std::to_string(e[i]) + ", written " + std::to_string(a[i]);
  if (e.size() != a.size())
    return "length: expected " + std::to_string(e.size()) + ", written " + std::to_string(a.size());
  return "no difference";
}

}  // namespace testing_support
