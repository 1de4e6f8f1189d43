// Palette indices from the raster, widened to RGBA a scanline at a time.
#include "web/canvas_frame.h"

#include <algorithm>
#include <array>
#include <span>

#include "formats/vga_palette.h"

namespace vorlay::web {

namespace {

// Compares each new screen with the one kept from the last draw and turns only the span of rows
// that differs into RGBA words. Draw picks that span while the old cells are still in place, then
// stores the new state, and DrawPhases renders from the stored state into one pixel buffer, or two
// when something blinks.
constexpr std::array<std::uint32_t, 16> BuildRgbaPalette() {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const formats::Rgb& rgb = formats::kVgaPalette[i];
    // Red goes in the lowest byte and alpha in the highest: r 0xAA, g 0x55, b 0 gives 0xFF0055AA.
    words[i] = 0xFF000000u | std::uint32_t{rgb.b} << 16 | std::uint32_t{rgb.g} << 8 | rgb.r;
  }
  return words;
}

constexpr std::array<std::uint32_t, 16> kRgbaPalette = BuildRgbaPalette();

bool SameCells(const std::uint8_t* a, const std::uint8_t* b) { return std::equal(a, a + formats::kRowBytes, b); }

bool Blinks(const formats::Record& cells, const std::optional<CellRow>& infoRow) {
  if (formats::HasBlinkingCells(std::span(&cells, 1))) return true;
  if (!infoRow) return false;
  // Attributes sit at the odd offsets, after their characters, and bit 7 is the blink bit.
  for (std::size_t i = 1; i < infoRow->size(); i += 2) {
    if ((*infoRow)[i] & 0x80) return true;
  }
  return false;
}

// The cells of 0-based row `row` inside the 1-based corners, as the raster takes them.
formats::ReversedCells ReversedIn(const std::optional<CellRect>& rect, int row) {
  // The corners are inclusive, so x1 = 3 and x2 = 5 give 3 cells from column 2. The information
  // row is never reversed, and an x2 left of x1 gives no cells.
  if (!rect || row + 1 < rect->y1 || row + 1 > rect->y2 || row >= formats::kRows) return {};
  const int first = std::clamp(rect->x1 - 1, 0, formats::kColumns);
  const int end = std::clamp(rect->x2, first, formats::kColumns);
  return end > first ? formats::ReversedCells{first, end - first} : formats::ReversedCells{};
}

}  // namespace

std::uint32_t RgbaWord(int colour) { return kRgbaPalette[static_cast<std::size_t>(colour & 0x0F)]; }

const std::uint8_t* CanvasFrame::RowCells(int row) const {
  if (row == kInfoRowIndex) return infoRow_->data();
  return cells_.data() + static_cast<std::size_t>(row) * formats::kRowBytes;
}

formats::ReversedCells CanvasFrame::Reversed(int row) const { return ReversedIn(highlight_, row); }

// The text rows from the first to the last that the new cells, row 26 or highlight change.
DrawnRows CanvasFrame::ChangedRows(const formats::Record& cells, const Presentation& extras) const {
  int first = -1;
  int last = -1;
  // Rows() still reflects the last draw. Draw calls this only when row 26 is present both then and
  // now, or absent both times, so the dereference below holds.
  for (int row = 0; row < Rows(); ++row) {
    const std::uint8_t* now = row == kInfoRowIndex ? extras.infoRow->data() : cells.data() + row * formats::kRowBytes;
    if (SameCells(RowCells(row), now) && Reversed(row) == ReversedIn(extras.highlight, row)) continue;
    if (first < 0) first = row;
    last = row;
  }
  // One span covers all changes: if only rows 3 and 10 differ, the result is first 3, count 8.
  return first < 0 ? DrawnRows{} : DrawnRows{first, last - first + 1};
}

DrawnRows CanvasFrame::Draw(const formats::Record& cells, const Presentation& extras,
                            const formats::RasterStyle& style) {
  // With ice colours bit 7 does not blink, so no second phase is needed.
  const bool blinks = !style.ice && Blinks(cells, extras.infoRow);
  const bool sameLook = drawn_ && style.ninePixel == style_.ninePixel && style.ice == style_.ice &&
                        blinks == blinks_ && extras.infoRow.has_value() == infoRow_.has_value();
  // Must run before the assignments below, which overwrite the state it compares against.
  const DrawnRows rows =
      sameLook ? ChangedRows(cells, extras) : DrawnRows{0, extras.infoRow ? formats::kRows + 1 : formats::kRows};
  cells_ = cells;
  infoRow_ = extras.infoRow;
  highlight_ = extras.highlight;
  style_ = style;
  style_.blinkHidden = false;
  blinks_ = blinks;
  drawn_ = true;
  if (rows.count > 0) DrawPhases(rows);
  return rows;
}

void CanvasFrame::DrawPhases(DrawnRows rows) {
  DrawPhase(style_, rows, shown_);
  // hidden_ may go stale here; when blinking starts again, Draw sees a changed look and redraws
  // every row.
  if (!blinks_) return;
  formats::RasterStyle hidden = style_;
  hidden.blinkHidden = true;
  DrawPhase(hidden, rows, hidden_);
}

void CanvasFrame::DrawPhase(const formats::RasterStyle& style, DrawnRows rows,
                            std::vector<std::uint32_t>& pixels) const {
  const auto width = static_cast<std::size_t>(Width());
  // Rows outside the span keep their earlier pixels. That works because a change of width or
  // height makes Draw pass all rows.
  pixels.resize(width * static_cast<std::size_t>(Height()));
  // Each byte holds two pixels, the left one in the high nibble.
  std::vector<std::uint8_t> nibbles(width / 2);
  std::uint32_t* out = pixels.data() + static_cast<std::size_t>(rows.first * formats::kGlyphRows) * width;
  for (int row = rows.first; row < rows.first + rows.count; ++row) {
    for (int glyphRow = 0; glyphRow < formats::kGlyphRows; ++glyphRow) {
      formats::RenderCellRow(RowCells(row), glyphRow, style, nibbles.data(), Reversed(row));
      for (const std::uint8_t pair : nibbles) {
        *out++ = kRgbaPalette[pair >> 4];
        *out++ = kRgbaPalette[pair & 0x0F];
      }
    }
  }
}

}  // namespace vorlay::web
