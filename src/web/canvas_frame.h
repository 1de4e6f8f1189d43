// The screen as the page's canvas shows it: the cells drawn by the picture exports' raster
// (the VGA 8x16 font and palette, 8 or 9 pixel columns), so the canvas is pixel for pixel
// what a PNG export writes, as RGBA words in the order ImageData takes them. Both blink
// phases are drawn when some cell blinks, so the page can blink without asking again.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/raster.h"
#include "formats/record.h"

namespace vorlay::web {

class CanvasFrame {
 public:
  // Draws the cells unless they and the style are those drawn last; true when it drew.
  bool Draw(const formats::Record& cells, const formats::RasterStyle& style);

  int Width() const { return formats::RasterWidth(style_); }
  int Height() const { return formats::kRows * formats::kGlyphRows; }
  const std::uint32_t* Shown() const { return shown_.data(); }
  // The phase with blinking foregrounds hidden; null when no cell blinks.
  const std::uint32_t* Hidden() const { return blinks_ ? hidden_.data() : nullptr; }

 private:
  void DrawPhase(const formats::RasterStyle& style, std::vector<std::uint32_t>& pixels) const;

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
