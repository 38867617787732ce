// Writes the launcher's pictures as the files the resource script takes in: two 24-bit bitmaps
// and an icon of two 32 x 32 images, one of 16 and one of 256 colours. Runs on the build machine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "painted_pictures.h"

namespace kalvr {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Colour = std::array<std::uint8_t, 3>;

// The formats are little-endian whatever this machine is.
void Put16(Bytes& out, unsigned value) {
  out.push_back(value & 0xff);
  out.push_back((value >> 8) & 0xff);
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// Icons leave the resolution out; bitmaps give 96 pixels an inch, in pixels a metre.
void PutInfoHeader(Bytes& out, int width, int height, int bitCount, std::uint32_t imageBytes, int colours,
                   std::uint32_t pixelsPerMetre) {
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, bitCount);
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, pixelsPerMetre);
  Put32(out, pixelsPerMetre);
  Put32(out, colours);
  Put32(out, 0);
}

int RowBytes(int width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

Colour PixelAt(const Picture& picture, int x, int y) {
  const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
  return {p[0], p[1], p[2]};
}

// 24-bit rows from the bottom up, blue first, as a bitmap file.
Bytes BitmapFile(const Picture& picture) {
  const int row = RowBytes(picture.width, 24);
  const auto imageBytes = static_cast<std::uint32_t>(row * picture.height);
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 14 + 40 + imageBytes);
  Put32(out, 0);
  Put32(out, 14 + 40);
  PutInfoHeader(out, picture.width, picture.height, 24, imageBytes, 0, 3780);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      Colour c = PixelAt(picture, x, y);
      out.insert(out.end(), {c[2], c[1], c[0]});
    }
    out.resize(out.size() + row - picture.width * 3, 0);
  }
  return out;
}

std::vector<Colour> DistinctColours(const Picture& picture) {
  std::vector<Colour> colours;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      Colour c = PixelAt(picture, x, y);
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
  }
  return colours;
}

// One icon image with a palette of 2^bitCount entries and an all-opaque mask.
Bytes IconImage(const Picture& picture, const std::vector<Colour>& palette, int bitCount) {
  const int entries = 1 << bitCount;
  const int colourRow = RowBytes(picture.width, bitCount);
  const int maskRow = RowBytes(picture.width, 1);
  Bytes out;
  // The height counts the colour and the mask rows together.
  PutInfoHeader(out, picture.width, picture.height * 2, bitCount,
                static_cast<std::uint32_t>((colourRow + maskRow) * picture.height), entries, 0);
  for (int i = 0; i < entries; ++i) {
    Colour c = i < static_cast<int>(palette.size()) ? palette[i] : Colour{0, 0, 0};
    out.insert(out.end(), {c[2], c[1], c[0], 0});
  }
  for (int y = picture.height - 1; y >= 0; --y) {
    Bytes row(colourRow, 0);
    for (int x = 0; x < picture.width; ++x) {
      auto index = static_cast<unsigned>(std::find(palette.begin(), palette.end(), PixelAt(picture, x, y)) -
                                         palette.begin());
      int bit = x * bitCount;
      row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - bitCount - bit % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  out.resize(out.size() + static_cast<std::size_t>(maskRow) * picture.height, 0);
  return out;
}

Bytes IconFile(const Picture& picture) {
  std::vector<Colour> palette = DistinctColours(picture);
  if (palette.size() > 16) throw std::runtime_error("the window icon has more than 16 colours");
  const std::array<int, 2> bitCounts = {4, 8};
  std::vector<Bytes> images;
  for (int bitCount : bitCounts) images.push_back(IconImage(picture, palette, bitCount));

  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // an icon
  Put16(out, static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(picture.width));
    out.push_back(static_cast<std::uint8_t>(picture.height));
    out.push_back(bitCounts[i] == 4 ? 16 : 0);  // colour count; 0 stands for 256 and more
    out.push_back(0);
    Put16(out, 1);
    Put16(out, bitCounts[i]);
    Put32(out, static_cast<std::uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

// The background picture is the plate repeated over 512 x 384.
Picture Background() {
  Picture plate = PaintBackgroundPlate();
  Picture whole{512, 384, {}};
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      Colour c = PixelAt(plate, x % plate.width, y % plate.height);
      whole.rgb.insert(whole.rgb.end(), c.begin(), c.end());
    }
  }
  return whole;
}

void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace kalvr

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_pictures OUTPUT-FOLDER\n";
    return 2;
  }
  try {
    std::filesystem::path folder = argv[1];
    kalvr::Write(folder / "background.bmp", kalvr::BitmapFile(kalvr::Background()));
    kalvr::Write(folder / "start.bmp", kalvr::BitmapFile(kalvr::PaintStartPicture()));
    kalvr::Write(folder / "kalvr.ico", kalvr::IconFile(kalvr::PaintWindowIcon()));
  } catch (const std::exception& error) {
    std::cerr << "make_pictures: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
