// An independent maps.lst splitter and a comparison of its outcome with Form1's.
#include "map_list_check.h"

#include <cstdio>

namespace kalvr::checking {
namespace {

// Built byte by byte in one pass, unlike the launcher's search-and-cut, so a shared mistake is unlikely.
MapLine SplitLine(std::string_view line) {
  MapLine split;
  int quotes = 0;
  std::string before;
  for (char c : line) {
    if (c == '"') {
      if (++quotes == 2) break;
    } else if (quotes == 0) {
      before.push_back(c);
    } else {
      split.shown.push_back(c);
    }
  }
  std::size_t begin = 0;
  std::size_t end = before.size();
  while (begin < end && before[begin] == ' ') ++begin;
  while (end > begin && before[end - 1] == ' ') --end;
  split.name = before.substr(begin, end - begin);
  return split;
}

std::string Printable(const std::string& bytes) {
  constexpr std::size_t shownBytes = 200;
  std::string out = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < shownBytes; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
      out.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  out += "\"";
  if (bytes.size() > shownBytes) out += "... (" + std::to_string(bytes.size()) + " bytes)";
  return out;
}

}  // namespace

std::vector<MapLine> SplitMapLines(std::string_view bytes, std::size_t maxLines) {
  std::vector<MapLine> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size() && lines.size() < maxLines) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(SplitLine(bytes.substr(start, i - start)));
    ++i;
    if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    start = i;
  }
  // Text after the last line end is a line of its own.
  if (start < bytes.size() && lines.size() < maxLines) lines.push_back(SplitLine(bytes.substr(start)));
  return lines;
}

MapListOutcome ExpectedOutcome(std::string_view bytes) {
  MapListOutcome outcome;
  std::vector<MapLine> lines = SplitMapLines(bytes, Form1::MapCapacity);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    outcome.names[i] = lines[i].name;
    outcome.shown.push_back(lines[i].shown);
  }
  if (lines.empty()) {
    outcome.messages.push_back({"No maps defined!", "Error!"});
    outcome.closed = true;
  } else {
    outcome.listIndex = 0;
  }
  return outcome;
}

MapListOutcome ObservedOutcome(const Form1& form, std::vector<Message> messages) {
  MapListOutcome outcome;
  outcome.names = form.MapNames();
  for (const forms::ComboBox::Item& item : form.Combo2.Items()) outcome.shown.push_back(item.text);
  outcome.listIndex = form.Combo2.ListIndex();
  outcome.messages = std::move(messages);
  outcome.closed = form.Closed();
  return outcome;
}

std::string DescribeDifference(const MapListOutcome& expected, const MapListOutcome& actual) {
  auto pair = [](const std::string& want, const std::string& got) {
    return "expected " + Printable(want) + ", got " + Printable(got);
  };
  for (std::size_t i = 0; i < expected.names.size(); ++i) {
    if (expected.names[i] != actual.names[i]) {
      return "map name " + std::to_string(i) + ": " + pair(expected.names[i], actual.names[i]);
    }
  }
  if (expected.shown.size() != actual.shown.size()) {
    return "map list has " + std::to_string(actual.shown.size()) + " entries, expected " +
           std::to_string(expected.shown.size());
  }
  for (std::size_t i = 0; i < expected.shown.size(); ++i) {
    if (expected.shown[i] != actual.shown[i]) {
      return "map list entry " + std::to_string(i) + ": " + pair(expected.shown[i], actual.shown[i]);
    }
  }
  if (expected.listIndex != actual.listIndex) {
    return "selected entry " + std::to_string(actual.listIndex) + ", expected " + std::to_string(expected.listIndex);
  }
  if (expected.messages != actual.messages) {
    std::string text = "messages differ; shown:";
    for (const Message& m : actual.messages) text += " [" + Printable(m.title) + ": " + Printable(m.text) + "]";
    if (actual.messages.empty()) text += " none";
    return text;
  }
  if (expected.closed != actual.closed) return actual.closed ? "the form closed" : "the form stayed open";
  return "";
}

}  // namespace kalvr::checking
