// Writes torvek.ico, the icon of the window and the program, from the editor's car picture: two
// 32 x 32 images, one of 16 and one of 256 colours, whose mask keeps the ground transparent.
// Runs on the build machine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "window_icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Colour = std::array<std::uint8_t, 3>;

constexpr int Size = torvekmain::WindowIconSize;

// Icon files are little-endian whatever this machine is.
void PutLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

int RowBytes(int bitCount) { return (Size * bitCount + 31) / 32 * 4; }

struct Pixel {
  Colour colour;
  bool transparent;
};

std::vector<Pixel> Pixels() {
  const std::vector<std::uint8_t> rgba = torvekmain::PaintWindowIcon();
  std::vector<Pixel> pixels;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const bool transparent = rgba[i + 3] == 0;
    // A transparent pixel is black under its mask bit, so the screen shows through unchanged.
    pixels.push_back({transparent ? Colour{0, 0, 0} : Colour{rgba[i], rgba[i + 1], rgba[i + 2]}, transparent});
  }
  return pixels;
}

// The image's header, palette, colour rows and mask rows, the rows from the bottom up.
Bytes IconImage(const std::vector<Pixel>& pixels, const std::vector<Colour>& palette, int bitCount) {
  const int entries = 1 << bitCount;
  Bytes out;
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, Size, 4);
  PutLittleEndian(out, Size * 2, 4);  // the colour rows and the mask rows together
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(bitCount), 2);
  PutLittleEndian(out, 0, 4);  // no compression
  PutLittleEndian(out, static_cast<std::uint32_t>((RowBytes(bitCount) + RowBytes(1)) * Size), 4);
  for (int i = 0; i < 4; ++i) PutLittleEndian(out, i == 2 ? static_cast<std::uint32_t>(entries) : 0, 4);
  for (int i = 0; i < entries; ++i) {
    const Colour c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : Colour{0, 0, 0};
    out.insert(out.end(), {c[2], c[1], c[0], 0});
  }
  const auto rowsOf = [&](int bits, auto valueAt) {
    for (int y = Size - 1; y >= 0; --y) {
      Bytes row(static_cast<std::size_t>(RowBytes(bits)), 0);
      for (int x = 0; x < Size; ++x) {
        const unsigned value = valueAt(pixels[static_cast<std::size_t>(y * Size + x)]);
        const int bit = x * bits;
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(value << (8 - bits - bit % 8));
      }
      out.insert(out.end(), row.begin(), row.end());
    }
  };
  rowsOf(bitCount, [&](const Pixel& p) {
    return static_cast<unsigned>(std::find(palette.begin(), palette.end(), p.colour) - palette.begin());
  });
  rowsOf(1, [](const Pixel& p) { return p.transparent ? 1u : 0u; });
  return out;
}

Bytes IconFile() {
  const std::vector<Pixel> pixels = Pixels();
  std::vector<Colour> palette;
  for (const Pixel& p : pixels)
    if (std::find(palette.begin(), palette.end(), p.colour) == palette.end()) palette.push_back(p.colour);
  if (palette.size() > 16) throw std::runtime_error("the icon has more than 16 colours");

  const std::array<int, 2> bitCounts = {4, 8};
  Bytes out;
  PutLittleEndian(out, 0, 2);
  PutLittleEndian(out, 1, 2);  // an icon
  PutLittleEndian(out, bitCounts.size(), 2);
  std::vector<Bytes> images;
  for (int bitCount : bitCounts) images.push_back(IconImage(pixels, palette, bitCount));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.insert(out.end(), {Size, Size, static_cast<std::uint8_t>(bitCounts[i] == 4 ? 16 : 0), 0});  // 0: 256 colours
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(bitCounts[i]), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(images[i].size()), 4);
    PutLittleEndian(out, offset, 4);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icon OUTPUT-FILE\n";
    return 2;
  }
  try {
    const Bytes icon = IconFile();
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(icon.size()));
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
