// The model of an Open and Save As round trip, and the run of the real form it is checked against.
#include "open_save_check.h"

#include <array>

#include "file_bytes.h"
#include "forms/application.h"
#include "torvekmain.h"
#include "linux/posix_files.h"

namespace testing_support {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t ImageSize = 512;

// A code byte is read back only when its two hex digits are decimal digits below the list's length;
// a fresh editor's lists stand on entry 0 otherwise.
std::uint8_t KeptCode(std::uint8_t b, int bound) {
  const int high = b >> 4, low = b & 0x0F;
  return high < 10 && low < 10 && high * 10 + low < bound ? b : 0;
}

bool HasHexLetter(std::uint8_t b) { return (b >> 4) > 9 || (b & 0x0F) > 9; }

std::string HexPair(std::uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return {digits[b >> 4], digits[b & 0x0F]};
}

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
    case 'd': return c[1] == 't' ? 14 : c[1] == 'i' ? 15 : 0;
    case 'e': return 16;
    case 'x': return 17;
    case 'y': return 18;
    default: return 0;
  }
}

std::string WheelCode(const std::uint8_t* c) {
  static const std::array<const char*, 19> styles = {
      "auto_0", "auto_1", "auto_2", "auto_3", "auto_4", "auto_5", "auto_6", "auto_7", "auto_8", "auto_9",
      "auto_a", "btck_1", "ftck_1", "ctnk_1", "dtnk_1", "dilo_1", "etnk_1", "xtcf_1", "ytcb_1"};
  const int index = WheelIndex(c);
  char letter = c[6] >= 'a' && c[6] <= 'd' ? static_cast<char>(c[6]) : 'a';
  if (index == 15 || index == 16) letter = 'a';
  return styles[static_cast<std::size_t>(index)] + std::string(1, letter);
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

OpenSaveOutcome ExpectedOpenSave(const Bytes& input) {
  OpenSaveOutcome outcome;
  const std::size_t read = std::min(input.size(), ImageSize);
  Bytes image(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(read));
  image.resize(ImageSize);

  // Specials are decoded before the drivetrain; the first unreadable byte is the one reported.
  for (std::size_t offset : {165, 177, 189, 70, 74, 78}) {
    if (read > 0 && HasHexLetter(image[offset])) {
      // '\'' rather than "'": GCC 12 at -O3 falsely warns (-Wrestrict, GCC bug 105329) when a string
      // literal is put before a temporary string.
      outcome.messages.push_back('\'' + HexPair(image[offset]) + "' is not a valid integer value.");
      break;
    }
  }
  if (read == 0) return outcome;  // nothing was read, so nothing is written

  Bytes expected = image;
  for (std::size_t offset : {121, 125, 129, 133, 137, 141, 145, 149}) {
    const unsigned stored = image[offset] + 256u * image[offset + 1];
    const unsigned kept = stored / 10 * 10;
    expected[offset] = static_cast<std::uint8_t>(kept & 0xFF);
    expected[offset + 1] = static_cast<std::uint8_t>(kept >> 8);
  }
  for (std::size_t offset : {165, 177, 189}) expected[offset] = KeptCode(image[offset], 10);
  for (std::size_t offset : {70, 74, 78}) expected[offset] = KeptCode(image[offset], 4);
  for (std::size_t offset : {83, 109}) {
    const std::string code = WheelCode(&image[offset]);
    for (std::size_t i = 0; i < code.size(); ++i) expected[offset + i] = static_cast<std::uint8_t>(code[i]);
  }
  expected.resize(read);
  expected.insert(expected.end(), input.begin() + static_cast<std::ptrdiff_t>(read), input.end());
  outcome.saved = expected;
  return outcome;
}

OpenSaveOutcome ActualOpenSave(const Bytes& input, const std::filesystem::path& folder) {
  const auto in = folder / "in.vcf";
  const auto out = folder / "out.vcf";
  std::filesystem::remove(out);
  WriteBytes(in, input);

  FixedDialogs dialogs(in.string(), out.string());
  CollectedMessages messages;
  view::PosixFileService files;
  torvekmain::ResetModuleState();
  {
    forms::TApplication app({&dialogs, &messages, &files});
    app.SetTitle("Torvek");
    app.CreateForm(torvekmain::MainForm);
    app.Dispatch([] { torvekmain::MainForm->OpenMenu->Click(); });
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
