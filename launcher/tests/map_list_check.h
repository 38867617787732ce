// What loading any maps.lst must do, worked out apart from the launcher's code, and what Form1 did.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form1.h"

namespace kalvr::checking {

struct Message {
  std::string text;
  std::string title;
  bool operator==(const Message&) const = default;
};

struct MapListOutcome {
  std::array<std::string, Form1::MapCapacity> names;  // the whole map table, unused entries empty
  std::vector<std::string> shown;                     // the map list's entries
  int listIndex = -1;
  std::vector<Message> messages;
  bool closed = false;

  bool operator==(const MapListOutcome&) const = default;
};

struct MapLine {
  std::string name;
  std::string shown;
};

// The first maxLines lines of bytes, each split into map name and shown text.
std::vector<MapLine> SplitMapLines(std::string_view bytes, std::size_t maxLines);

// What a fresh Form1 must show after Load with bytes as maps.lst.
MapListOutcome ExpectedOutcome(std::string_view bytes);

// What form shows after Load, given the message boxes it raised.
MapListOutcome ObservedOutcome(const Form1& form, std::vector<Message> messages);

// The first field where the two differ, with bytes made printable; empty when they are equal.
std::string DescribeDifference(const MapListOutcome& expected, const MapListOutcome& actual);

}  // namespace kalvr::checking
