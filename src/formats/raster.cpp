// Drawing cells into palette indices, eight pixels at a time.
#include "formats/raster.h"

#include <array>
#include <bit>
#include <cstring>

#include "font8x16_table.h"

namespace vorlay::formats {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

// For each glyph row byte, FFh in the bytes of its set pixels, leftmost pixel (bit 7) first
// in memory.
constexpr std::array<std::uint64_t, 256> BuildPixelMasks() {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int pixel = 0; pixel < 8; ++pixel) {
      if (bits & (0x80 >> pixel)) masks[bits] |= std::uint64_t{0xFF} << (8 * pixel);
    }
  }
  return masks;
}

constexpr std::array<std::uint64_t, 256> kPixelMasks = BuildPixelMasks();

bool LineDrawing(std::uint8_t code) { return code >= 0xC0 && code <= 0xDF; }

}  // namespace

int RasterWidth(const RasterStyle& style) { return kColumns * (style.ninePixel ? 9 : 8); }

int RasterHeight(std::span<const Record> records) { return PictureRows(records) * kGlyphRows; }

void RenderScanline(std::span<const Record> records, int y, const RasterStyle& style, std::uint8_t* pixels) {
  static_assert(std::endian::native == std::endian::little, "pixel masks are laid out little-endian");
  const std::uint8_t* row = PictureRow(records, y / kGlyphRows);
  const int glyphRow = y % kGlyphRows;
  for (int x = 0; x < kColumns; ++x) {
    const std::uint8_t code = row[x * 2];
    const std::uint8_t attr = row[x * 2 + 1];
    const std::uint8_t bg = style.ice ? attr >> 4 : (attr >> 4) & 0x07;
    const bool hidden = !style.ice && style.blinkHidden && (attr & 0x80);
    const std::uint8_t fg = hidden ? bg : attr & 0x0F;
    const std::uint8_t bits = generated::kFont8x16[code * kGlyphRows + glyphRow];
    const std::uint64_t mask = kPixelMasks[bits];
    const std::uint64_t eight = ((fg * kEveryByte) & mask) | ((bg * kEveryByte) & ~mask);
    std::memcpy(pixels, &eight, 8);
    pixels += 8;
    if (style.ninePixel) *pixels++ = LineDrawing(code) && (bits & 0x01) ? fg : bg;
  }
}

bool HasBlinkingCells(std::span<const Record> records) {
  for (const Record& record : records) {
    for (std::size_t i = 1; i < record.size(); i += 2) {
      if (record[i] & 0x80) return true;
    }
  }
  return false;
}

}  // namespace vorlay::formats
