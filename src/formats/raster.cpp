// Drawing cells into palette indices, eight pixels at a time.
#include "formats/raster.h"

#include <array>
#include <utility>

#include "font8x16_table.h"

namespace vorlay::formats {

namespace {

// Turns cells into rows of 4-bit palette indices, using masks to colour a glyph's eight pixels in
// one step. A picture row is split into a cell row and a glyph row, then each cell's colours are
// settled and its pixels packed by NibbleWriter. Multiplying a colour from 0 to 15 by this
// constant repeats it in all eight nibbles: 5 becomes 55555555h.
constexpr std::uint32_t kEveryNibble = 0x11111111u;

// For each glyph row byte, Fh in the nibbles of its set pixels, the leftmost pixel (bit 7)
// in the highest nibble.
constexpr std::array<std::uint32_t, 256> BuildPixelMasks() {
  std::array<std::uint32_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int pixel = 0; pixel < 8; ++pixel) {
      // Bit 7 lands in the top nibble and bit 0 in the lowest: 81h gives F000000Fh.
      if (bits & (0x80 >> pixel)) masks[bits] |= 0xFu << (4 * (7 - pixel));
    }
  }
  return masks;
}

constexpr std::array<std::uint32_t, 256> kPixelMasks = BuildPixelMasks();

bool LineDrawing(std::uint8_t code) { return code >= 0xC0 && code <= 0xDF; }

// Packs nibbles into bytes, most significant first.
class NibbleWriter {
 public:
  explicit NibbleWriter(std::uint8_t* out) : out_(out) {}
  void Put(std::uint32_t nibbles, int count) {
    // At most one nibble is left over from the call before, so 4 + 32 bits fit easily. Nothing
    // flushes a last odd nibble, so a row needs an even number of pixels: 640 or 720.
    bits_ = bits_ << (4 * count) | nibbles;
    pending_ += 4 * count;
    while (pending_ >= 8) {
      pending_ -= 8;
      *out_++ = static_cast<std::uint8_t>(bits_ >> pending_);
    }
  }

 private:
  std::uint8_t* out_;
  std::uint64_t bits_ = 0;
  int pending_ = 0;
};

}  // namespace

int RasterWidth(const RasterStyle& style) { return kColumns * (style.ninePixel ? 9 : 8); }

int RasterHeight(std::span<const Record> records) { return PictureRows(records) * kGlyphRows; }

void RenderScanline(std::span<const Record> records, int y, const RasterStyle& style, std::uint8_t* pixels) {
  // With 16 glyph rows, y = 405 is glyph row 5 of cell row 25, the top row of the second record.
  RenderCellRow(PictureRow(records, y / kGlyphRows), y % kGlyphRows, style, pixels);
}

void RenderCellRow(const std::uint8_t* cells, int glyphRow, const RasterStyle& style, std::uint8_t* pixels,
                   ReversedCells reversed) {
  NibbleWriter out(pixels);
  for (int x = 0; x < kColumns; ++x) {
    const std::uint8_t code = cells[x * 2];
    const std::uint8_t attr = cells[x * 2 + 1];
    std::uint32_t ink = attr & 0x0F;
    std::uint32_t bg = style.ice ? attr >> 4 : (attr >> 4) & 0x07;
    // Swapped before the blink test, so a hidden reversed cell turns solid in its original
    // foreground colour.
    if (reversed.Covers(x)) std::swap(ink, bg);
    const bool hidden = !style.ice && style.blinkHidden && (attr & 0x80);
    const std::uint32_t fg = hidden ? bg : ink;
    const std::uint8_t bits = generated::kFont8x16[code * kGlyphRows + glyphRow];
    const std::uint32_t mask = kPixelMasks[bits];
    // Set pixels take the foreground and the others the background: colours 7 on 1 with glyph byte
    // 81h give 71111117h.
    out.Put(((fg * kEveryNibble) & mask) | ((bg * kEveryNibble) & ~mask), 8);
    if (style.ninePixel) out.Put(LineDrawing(code) && (bits & 0x01) ? fg : bg, 1);
  }
}

bool HasBlinkingCells(std::span<const Record> records) {
  for (const Record& record : records) {
    // Attributes sit at odd offsets; character codes from 80h up also have bit 7 set and must be
    // skipped.
    for (std::size_t i = 1; i < record.size(); i += 2) {
      if (record[i] & 0x80) return true;
    }
  }
  return false;
}

}  // namespace vorlay::formats
