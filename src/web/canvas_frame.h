// The screen as the page's canvas shows it: the cells drawn by the picture exports' raster
// (the VGA 8x16 font and palette, 8 or 9 pixel columns), so the canvas is pixel for pixel
// what a PNG export writes, as RGBA words in the order ImageData takes them. Both blink
// phases are drawn when some cell blinks, so the page can blink without asking again; only
// the rows that changed are drawn again, so a typed character costs one row.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/raster.h"
#include "formats/record.h"

namespace vorlay::web {

// The text rows a draw changed: `count` rows from `first` (0-based); none when count is 0.
struct DrawnRows {
  int first = 0;
  int count = 0;
  bool operator==(const DrawnRows&) const = default;
};

class CanvasFrame {
 public:
  // Draws the rows whose cells differ from those drawn last; all of them when the style, or
  // whether anything blinks, changed.
  DrawnRows Draw(const formats::Record& cells, const formats::RasterStyle& style);

  int Width() const { return formats::RasterWidth(style_); }
  int Height() const { return formats::kRows * formats::kGlyphRows; }
  const std::uint32_t* Shown() const { return shown_.data(); }
  // The phase with blinking foregrounds hidden; null when no cell blinks.
  const std::uint32_t* Hidden() const { return blinks_ ? hidden_.data() : nullptr; }

 private:
  void DrawPhases(DrawnRows rows);
  void DrawPhase(const formats::RasterStyle& style, DrawnRows rows, std::vector<std::uint32_t>& pixels) const;

  formats::Record cells_{};
  formats::RasterStyle style_;
  bool drawn_ = false;
  bool blinks_ = false;
  std::vector<std::uint32_t> shown_;
  std::vector<std::uint32_t> hidden_;
};

// A palette colour as an RGBA word of ImageData (red in the lowest byte, opaque).
std::uint32_t RgbaWord(int colour);

}  // namespace vorlay::web
