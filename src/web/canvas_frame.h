// The screen as the page's canvas shows it: the cells drawn by the picture exports' raster
// (the VGA 8x16 font and palette, 8 or 9 pixel columns), so the design's 25 rows are pixel
// for pixel what a PNG export writes, as RGBA words in the order ImageData takes them;
// below them the information row when the editor gives one (416 pixel rows then), and the
// highlighted block in reverse video, as a terminal shows both. Both blink phases are drawn
// when some cell blinks, so the page can blink without asking again; only the rows that
// changed are drawn again, so a typed character costs one row.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cells/presentation.h"
#include "formats/raster.h"
#include "formats/record.h"

namespace vorlay::web {

inline constexpr int kInfoRowIndex = formats::kRows;  // 0-based: the 26th row

// The text rows a draw changed: `count` rows from `first` (0-based); none when count is 0.
struct DrawnRows {
  int first = 0;
  int count = 0;
  bool operator==(const DrawnRows&) const = default;
};

class CanvasFrame {
 public:
  // Draws the rows that differ from those drawn last, in their cells or their highlight;
  // all of them when the style, whether anything blinks, or whether there is a row 26
  // changed.
  DrawnRows Draw(const formats::Record& cells, const Presentation& extras, const formats::RasterStyle& style);

  int Width() const { return formats::RasterWidth(style_); }
  int Height() const { return Rows() * formats::kGlyphRows; }
  const std::uint32_t* Shown() const { return shown_.data(); }
  // The phase with blinking foregrounds hidden; null when no cell blinks.
  const std::uint32_t* Hidden() const { return blinks_ ? hidden_.data() : nullptr; }

 private:
  int Rows() const { return infoRow_ ? formats::kRows + 1 : formats::kRows; }
  // The cells of text row `row` and those of it drawn reversed.
  const std::uint8_t* RowCells(int row) const;
  formats::ReversedCells Reversed(int row) const;
  DrawnRows ChangedRows(const formats::Record& cells, const Presentation& extras) const;
  void DrawPhases(DrawnRows rows);
  void DrawPhase(const formats::RasterStyle& style, DrawnRows rows, std::vector<std::uint32_t>& pixels) const;

  formats::Record cells_{};
  std::optional<CellRow> infoRow_;
  std::optional<CellRect> highlight_;
  formats::RasterStyle style_;
  bool drawn_ = false;
  bool blinks_ = false;
  std::vector<std::uint32_t> shown_;
  std::vector<std::uint32_t> hidden_;
};

// A palette colour as an RGBA word of ImageData (red in the lowest byte, opaque).
std::uint32_t RgbaWord(int colour);

}  // namespace vorlay::web
