// One row of cells drawn by the raster: the same pixels as that row of a whole picture, and
// the cells asked for in reverse video with each one's two colours exchanged, in both
// column widths, both blink phases and with iCE colours.
#include "formats/raster.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

using formats::RasterStyle;
using formats::ReversedCells;

std::vector<int> RowPixels(const std::uint8_t* cells, int glyphRow, const RasterStyle& style, ReversedCells reversed) {
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(formats::RasterWidth(style) / 2));
  formats::RenderCellRow(cells, glyphRow, style, packed.data(), reversed);
  std::vector<int> pixels;
  for (const std::uint8_t pair : packed) {
    pixels.push_back(pair >> 4);
    pixels.push_back(pair & 0x0F);
  }
  return pixels;
}

TEST(Raster, ACellRowIsThatRowOfTheWholePicture) {
  const formats::Record busy = SampleRecord("codes and attributes mixed");
  for (const bool nine : {false, true}) {
    const RasterStyle style{.ninePixel = nine};
    std::vector<std::uint8_t> scanline(static_cast<std::size_t>(formats::RasterWidth(style) / 2));
    for (const int y : {0, 7 * 16 + 5, 24 * 16 + 15}) {
      formats::RenderScanline(std::span(&busy, 1), y, style, scanline.data());
      std::vector<std::uint8_t> row(scanline.size());
      formats::RenderCellRow(formats::PictureRow(std::span(&busy, 1), y / 16), y % 16, style, row.data());
      EXPECT_EQ(row, scanline) << "nine " << nine << " y " << y;
    }
  }
}

// The row with each cell in `reversed` given the attribute that, drawn with iCE colours
// (a background of 16), shows its glyph in its own background's colour on its foreground's;
// a blinking glyph in its hidden phase vanishes into the foreground's colour.
std::vector<std::uint8_t> TradedColours(const std::uint8_t* cells, const RasterStyle& style, ReversedCells reversed) {
  std::vector<std::uint8_t> row(cells, cells + formats::kRowBytes);
  for (int x = reversed.first; x < reversed.first + reversed.count; ++x) {
    const std::uint8_t attr = row[static_cast<std::size_t>(x * 2 + 1)];
    const int ink = attr & 0x0F;
    const int paper = style.ice ? attr >> 4 : (attr >> 4) & 0x07;
    const bool hidden = !style.ice && style.blinkHidden && (attr & 0x80);
    row[static_cast<std::size_t>(x * 2 + 1)] = static_cast<std::uint8_t>(ink << 4 | (hidden ? ink : paper));
  }
  return row;
}

TEST(Raster, ReversedCellsTradeTheirColoursAndTheOthersStayAsTheyAre) {
  const formats::Record busy = SampleRecord("codes and attributes mixed");
  const ReversedCells reversed{3, 40};
  for (const bool nine : {false, true}) {
    for (const bool ice : {false, true}) {
      for (const bool blinkHidden : {false, true}) {
        const RasterStyle style{.ninePixel = nine, .ice = ice, .blinkHidden = blinkHidden};
        const RasterStyle iceStyle{.ninePixel = nine, .ice = true};
        const std::size_t cellWidth = nine ? 9 : 8;
        for (int cellRow = 0; cellRow < formats::kRows; ++cellRow) {
          const std::uint8_t* cells = formats::PictureRow(std::span(&busy, 1), cellRow);
          const std::vector<std::uint8_t> traded = TradedColours(cells, style, reversed);
          int wrong = 0;
          for (int glyphRow = 0; glyphRow < formats::kGlyphRows; ++glyphRow) {
            const std::vector<int> lit = RowPixels(cells, glyphRow, style, reversed);
            const std::vector<int> plain = RowPixels(cells, glyphRow, style, {});
            const std::vector<int> swapped = RowPixels(traded.data(), glyphRow, iceStyle, {});
            for (std::size_t px = 0; px < lit.size(); ++px) {
              const bool inside = reversed.Covers(static_cast<int>(px / cellWidth));
              wrong += lit[px] != (inside ? swapped[px] : plain[px]);
            }
          }
          EXPECT_EQ(wrong, 0) << "nine " << nine << " ice " << ice << " hidden " << blinkHidden << " row " << cellRow;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorlay::test
