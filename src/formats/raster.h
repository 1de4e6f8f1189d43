// Cells as the VGA text mode draws them: 8x16 glyphs from the standard font, 8 or 9 pixel
// columns (the ninth repeats the eighth for the line-drawing codes C0h-DFh and is
// background otherwise), 16 colours. Attribute bit 7 blinks the foreground, or with iCE
// colours brightens the background.
#pragma once

#include <cstdint>
#include <span>

#include "formats/record.h"

namespace vorlay::formats {

inline constexpr int kGlyphRows = 16;

struct RasterStyle {
  bool ninePixel = false;
  bool ice = false;
  // The phase of the blinking cells: shown, or hidden (their foreground in the background's colour).
  bool blinkHidden = false;
};

int RasterWidth(const RasterStyle& style);
int RasterHeight(std::span<const Record> records);

// Cells `first` to `first + count - 1` of a row (0-based) drawn in reverse video: the
// glyph in the background's colour on the foreground's.
struct ReversedCells {
  int first = 0;
  int count = 0;
  bool Covers(int x) const { return x >= first && x < first + count; }
  bool operator==(const ReversedCells&) const = default;
};

// Pixel row `y` of the picture the records make, as palette indices of 4 bits, two pixels a
// byte, the left one in the high bits: RasterWidth / 2 bytes.
void RenderScanline(std::span<const Record> records, int y, const RasterStyle& style, std::uint8_t* pixels);
// The same for pixel row `glyphRow` (0-15) of one row of kColumns cells (character, attribute).
void RenderCellRow(const std::uint8_t* cells, int glyphRow, const RasterStyle& style, std::uint8_t* pixels,
                   ReversedCells reversed = {});

// Whether any cell blinks when attribute bit 7 means blink.
bool HasBlinkingCells(std::span<const Record> records);

}  // namespace vorlay::formats
