// A PNG encoder for palette images, and animated PNGs (APNG) of several full-size frames:
// fast zlib compression of rows filtered against the row above.
// It asks for the pixels row by row, so a picture never has to be held whole.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace vorlay::png {

struct PaletteImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bitDepth = 8;               // 1, 2, 4 or 8 bits a pixel
  std::span<const std::uint8_t> palette;   // red, green, blue of each entry
  std::uint32_t frames = 1;                // more than one: an animated PNG, looping for ever
  std::uint16_t delayNumerator = 1;        // the time each frame is shown, in seconds
  std::uint16_t delayDenominator = 1;
  // Fills `row` with pixel row y of frame `frame`: (width * bitDepth + 7) / 8 bytes, the
  // leftmost pixel in the high bits.
  std::function<void(std::uint32_t frame, std::uint32_t y, std::uint8_t* row)> scanline;
};

std::string EncodePng(const PaletteImage& image);

}  // namespace vorlay::png
