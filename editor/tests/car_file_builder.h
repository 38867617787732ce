// Car file fixtures, shared by the unit tests and the benchmark (no test framework here).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A car file laid out at the editor's offsets; every other byte is a recognisable filler.
class CarFileBuilder {
 public:
  explicit CarFileBuilder(std::size_t size = 512);
  CarFileBuilder& Byte(std::size_t offset, std::uint8_t value);
  CarFileBuilder& Text(std::size_t offset, const std::string& text);
  CarFileBuilder& Name(const std::string& name) { return Text(28, name); }
  CarFileBuilder& Codes(std::uint8_t engine, std::uint8_t shocks, std::uint8_t brakes);
  CarFileBuilder& Specials(std::uint8_t s1, std::uint8_t s2, std::uint8_t s3);
  CarFileBuilder& Wheels(const std::string& front, const std::string& rear);
  CarFileBuilder& Word(std::size_t offset, unsigned value);
  CarFileBuilder& Weapon(int slot, char marker, const std::string& file);
  CarFileBuilder& PaintFile(const std::string& file);
  // A chunk's head: its four-character tag and its size, head included, as 32 bits low byte first.
  CarFileBuilder& Chunk(std::size_t offset, const std::string& tag, unsigned size);
  // A car every decode step accepts: name "Test Car", codes 0, "auto_0a" wheels, all five slots present.
  static CarFileBuilder Valid(std::size_t size = 512);
  // A car in the layout of the game's preset cars: chunks REV, VCFC, EXIT, four WEPN, EXIT, 273 bytes.
  // Without the SPEC chunks of a car saved in the garage, the special codes' offsets fall inside the
  // first WEPN chunk (its tag, its weapon name) and the weapon markers' offsets hit no "W".
  static CarFileBuilder Preset();
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  void WriteTo(const std::filesystem::path& path) const;

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace testing_support
