// Palette indices from the raster, widened to RGBA a scanline at a time.
#include "web/canvas_frame.h"

#include <algorithm>
#include <array>
#include <span>

#include "formats/vga_palette.h"

namespace vorlay::web {

namespace {

constexpr std::array<std::uint32_t, 16> BuildRgbaPalette() {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const formats::Rgb& rgb = formats::kVgaPalette[i];
    words[i] = 0xFF000000u | std::uint32_t{rgb.b} << 16 | std::uint32_t{rgb.g} << 8 | rgb.r;
  }
  return words;
}

constexpr std::array<std::uint32_t, 16> kRgbaPalette = BuildRgbaPalette();

// The text rows from the first to the last in which two records differ.
DrawnRows ChangedRows(const formats::Record& before, const formats::Record& after) {
  int first = -1;
  int last = -1;
  for (int row = 0; row < formats::kRows; ++row) {
    const auto from = static_cast<std::ptrdiff_t>(row * formats::kRowBytes);
    const auto to = from + static_cast<std::ptrdiff_t>(formats::kRowBytes);
    if (std::equal(before.begin() + from, before.begin() + to, after.begin() + from)) continue;
    if (first < 0) first = row;
    last = row;
  }
  return first < 0 ? DrawnRows{} : DrawnRows{first, last - first + 1};
}

}  // namespace

std::uint32_t RgbaWord(int colour) { return kRgbaPalette[static_cast<std::size_t>(colour & 0x0F)]; }

DrawnRows CanvasFrame::Draw(const formats::Record& cells, const formats::RasterStyle& style) {
  const bool blinks = !style.ice && formats::HasBlinkingCells(std::span(&cells, 1));
  const bool sameLook = drawn_ && style.ninePixel == style_.ninePixel && style.ice == style_.ice && blinks == blinks_;
  const DrawnRows rows = sameLook ? ChangedRows(cells_, cells) : DrawnRows{0, formats::kRows};
  cells_ = cells;
  style_ = style;
  style_.blinkHidden = false;
  blinks_ = blinks;
  drawn_ = true;
  if (rows.count > 0) DrawPhases(rows);
  return rows;
}

void CanvasFrame::DrawPhases(DrawnRows rows) {
  DrawPhase(style_, rows, shown_);
  if (!blinks_) return;
  formats::RasterStyle hidden = style_;
  hidden.blinkHidden = true;
  DrawPhase(hidden, rows, hidden_);
}

void CanvasFrame::DrawPhase(const formats::RasterStyle& style, DrawnRows rows,
                            std::vector<std::uint32_t>& pixels) const {
  const std::span<const formats::Record> records(&cells_, 1);
  const auto width = static_cast<std::size_t>(Width());
  pixels.resize(width * static_cast<std::size_t>(Height()));
  std::vector<std::uint8_t> nibbles(width / 2);
  const int top = rows.first * formats::kGlyphRows;
  std::uint32_t* out = pixels.data() + static_cast<std::size_t>(top) * width;
  for (int y = top; y < top + rows.count * formats::kGlyphRows; ++y) {
    formats::RenderScanline(records, y, style, nibbles.data());
    for (const std::uint8_t pair : nibbles) {
      *out++ = kRgbaPalette[pair >> 4];
      *out++ = kRgbaPalette[pair & 0x0F];
    }
  }
}

}  // namespace vorlay::web
