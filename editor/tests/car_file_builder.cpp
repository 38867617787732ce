#include "car_file_builder.h"

#include "file_bytes.h"

namespace testing_support {

CarFileBuilder::CarFileBuilder(std::size_t size) : bytes_(size) {
  for (std::size_t i = 0; i < size; ++i) bytes_[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 7));
}

CarFileBuilder& CarFileBuilder::Byte(std::size_t offset, std::uint8_t value) {
  if (offset < bytes_.size()) bytes_[offset] = value;
  return *this;
}

CarFileBuilder& CarFileBuilder::Text(std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) Byte(offset + i, static_cast<std::uint8_t>(text[i]));
  return *this;
}

CarFileBuilder& CarFileBuilder::Codes(std::uint8_t engine, std::uint8_t shocks, std::uint8_t brakes) {
  return Byte(70, engine).Byte(74, shocks).Byte(78, brakes);
}

CarFileBuilder& CarFileBuilder::Specials(std::uint8_t s1, std::uint8_t s2, std::uint8_t s3) {
  return Byte(165, s1).Byte(177, s2).Byte(189, s3);
}

CarFileBuilder& CarFileBuilder::Wheels(const std::string& front, const std::string& rear) {
  return Text(83, front).Text(109, rear);
}

CarFileBuilder& CarFileBuilder::Word(std::size_t offset, unsigned value) {
  return Byte(offset, static_cast<std::uint8_t>(value & 0xFF)).Byte(offset + 1, static_cast<std::uint8_t>(value >> 8));
}

CarFileBuilder& CarFileBuilder::Weapon(int slot, char marker, const std::string& file) {
  const auto record = static_cast<std::size_t>(168 + 25 * slot);
  Byte(record, static_cast<std::uint8_t>(marker));
  std::string field = file;
  field.resize(13, '\0');
  return Text(record + 12, field);
}

CarFileBuilder& CarFileBuilder::PaintFile(const std::string& file) {
  std::string field = file;
  field.resize(13, '\0');
  return Text(57, field);
}

CarFileBuilder& CarFileBuilder::Chunk(std::size_t offset, const std::string& tag, unsigned size) {
  std::string head = tag;
  head.resize(4, '\0');
  return Text(offset, head).Word(offset + 4, size & 0xFFFF).Word(offset + 6, size >> 16);
}

CarFileBuilder CarFileBuilder::Valid(std::size_t size) {
  CarFileBuilder car(size);
  car.Name(std::string("Test Car") + std::string(7, '\0')).Codes(0, 0, 0).Specials(0, 0, 0);
  car.Wheels("auto_0a", "auto_0a").PaintFile("vikea1.vtf");
  for (int slot = 1; slot <= 5; ++slot) car.Weapon(slot, 'W', "gmheavy.gdf");
  for (std::size_t offset = 121; offset <= 149; offset += 4) car.Word(offset, 0);
  return car;
}

CarFileBuilder CarFileBuilder::Preset() {
  CarFileBuilder car(273);
  car.Chunk(0, "REV", 12).Word(8, 8).Word(10, 0);
  car.Chunk(12, "VCFC", 145).Name(std::string("Preset Car") + std::string(5, '\0')).PaintFile("preset1.vtf");
  car.Codes(1, 2, 1).Wheels("auto_3b", "auto_3b");
  const unsigned words[] = {1255, 800, 800, 604, 2001, 1500, 1500, 999};  // not all multiples of ten
  for (std::size_t i = 0; i < 8; ++i) car.Word(121 + 4 * i, words[i]).Word(123 + 4 * i, 0);
  car.Chunk(157, "EXIT", 8);
  const char* const weapons[] = {"gmheavy.gdf", "gmlight.gdf", "tmmines.gdf", "gdropper.gdf"};
  for (std::size_t i = 0; i < 4; ++i) {
    std::string name = weapons[i];
    name.resize(13, '\0');
    car.Chunk(165 + 25 * i, "WEPN", 25).Word(173 + 25 * i, static_cast<unsigned>(i)).Word(175 + 25 * i, 0);
    car.Text(177 + 25 * i, name);
  }
  return car.Chunk(265, "EXIT", 8);
}

void CarFileBuilder::WriteTo(const std::filesystem::path& path) const { WriteBytes(path, bytes_); }

}  // namespace testing_support
