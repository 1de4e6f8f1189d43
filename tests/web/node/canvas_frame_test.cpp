// The canvas frame: the raster's palette indices as RGBA words, both blink phases, row 26
// and the highlight, and only the rows that changed drawn again.
#include "web/canvas_frame.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "formats/vga_palette.h"
#include "support/sample_screens.h"

namespace vorlay::web {
namespace {

formats::Record BusyRecord() { return test::SampleRecord("codes and attributes mixed"); }

// A packed byte holds two pixels with the left one in the high nibble: 0x1E gives index 1, then
// 14.
void AppendPixels(const std::vector<std::uint8_t>& packed, std::vector<int>& indices) {
  for (const std::uint8_t pair : packed) {
    indices.push_back(pair >> 4);
    indices.push_back(pair & 0x0F);
  }
}

// The picture as the PNG export draws it, one palette index a pixel.
std::vector<int> RasterIndices(const formats::Record& record, const formats::RasterStyle& style) {
  // Two pixels share a byte, so a scanline of 640 pixels needs 320 bytes and one of 720 needs 360.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(formats::RasterWidth(style) / 2));
  std::vector<int> indices;
  for (int y = 0; y < formats::kRows * formats::kGlyphRows; ++y) {
    formats::RenderScanline(std::span(&record, 1), y, style, row.data());
    AppendPixels(row, indices);
  }
  return indices;
}

// The same with a 26th row of cells below it, and cells of `lit` drawn reversed (1-based, inclusive).
std::vector<int> PresentedIndices(const formats::Record& record, const CellRow& infoRow, const CellRect& lit,
                                  const formats::RasterStyle& style) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(formats::RasterWidth(style) / 2));
  std::vector<int> indices;
  // Runs one past the design's rows: 0 to 24 come from the record, and 25 is the information row,
  // which must not be looked up in the record.
  for (int textRow = 0; textRow <= formats::kRows; ++textRow) {
    const bool info = textRow == formats::kRows;
    const std::uint8_t* cells = info ? infoRow.data() : formats::PictureRow(std::span(&record, 1), textRow);
    // `textRow` counts from 0 and the rectangle from 1, hence the + 1. The information row is left
    // out, so it is never drawn reversed.
    const bool inside = !info && textRow + 1 >= lit.y1 && textRow + 1 <= lit.y2;
    // Turns inclusive 1-based columns into a 0-based start and a count: columns 10 to 30 become
    // start 9, count 21.
    const formats::ReversedCells reversed = inside ? formats::ReversedCells{lit.x1 - 1, lit.x2 - lit.x1 + 1}
                                                   : formats::ReversedCells{};
    for (int glyphRow = 0; glyphRow < formats::kGlyphRows; ++glyphRow) {
      formats::RenderCellRow(cells, glyphRow, style, row.data(), reversed);
      AppendPixels(row, indices);
    }
  }
  return indices;
}

// Letters differ from cell to cell, so a row drawn shifted sideways would not match. The bytes
// alternate between character and attribute, and the letters start again at A after 26 cells.
CellRow InfoRow(std::uint8_t attr) {
  CellRow row{};
  for (std::size_t x = 0; x < row.size(); x += 2) {
    row[x] = static_cast<std::uint8_t>('A' + x / 2 % 26);
    row[x + 1] = attr;
  }
  return row;
}

// Gives one count, so that a bad picture reports a single number instead of a failure for each of
// some 256000 pixels. `pixels` carries no length: it must point to at least as many words as
// `indices` has entries.
std::size_t Mismatches(const std::uint32_t* pixels, const std::vector<int>& indices) {
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < indices.size(); ++i) wrong += pixels[i] != RgbaWord(indices[i]);
  return wrong;
}

// On a little-endian machine this order puts the bytes in memory as red, green, blue, alpha, the
// layout of canvas image data.
TEST(CanvasFrame, RgbaWordsHaveRedInTheLowestByteAndAreOpaque) {
  for (int colour = 0; colour < 16; ++colour) {
    const formats::Rgb& rgb = formats::kVgaPalette[static_cast<std::size_t>(colour)];
    const std::uint32_t word = RgbaWord(colour);
    EXPECT_EQ(word & 0xFF, rgb.r) << colour;
    EXPECT_EQ(word >> 8 & 0xFF, rgb.g) << colour;
    EXPECT_EQ(word >> 16 & 0xFF, rgb.b) << colour;
    EXPECT_EQ(word >> 24, 0xFFu) << colour;
  }
}

TEST(CanvasFrame, EveryPixelIsTheRastersInEachStyleAndPhase) {
  const formats::Record busy = BusyRecord();
  for (const bool nine : {false, true}) {
    for (const bool ice : {false, true}) {
      SCOPED_TRACE(testing::Message() << "nine " << nine << " ice " << ice);
      CanvasFrame frame;
      const formats::RasterStyle style{.ninePixel = nine, .ice = ice};
      // DrawnRows is the first row, counted from 0, and the number of rows. A frame that has drawn
      // nothing yet must report all 25.
      ASSERT_EQ(frame.Draw(busy, {}, style), (DrawnRows{0, 25}));
      EXPECT_EQ(frame.Width(), nine ? 720 : 640);
      EXPECT_EQ(frame.Height(), 400);
      EXPECT_EQ(Mismatches(frame.Shown(), RasterIndices(busy, style)), 0u);
      if (ice) {
        EXPECT_EQ(frame.Hidden(), nullptr) << "with iCE colours nothing blinks";
        continue;
      }
      ASSERT_NE(frame.Hidden(), nullptr);
      // The hidden phase is checked against the same raster with only `blinkHidden` switched on,
      // so the two pictures may differ in blinking cells alone.
      formats::RasterStyle hidden = style;
      hidden.blinkHidden = true;
      EXPECT_EQ(Mismatches(frame.Hidden(), RasterIndices(busy, hidden)), 0u);
    }
  }
}

// The calls build on each other: each result depends on what the frame was given the time before,
// so steps cannot be reordered or dropped without changing the expected rows.
TEST(CanvasFrame, DrawsTheRowsThatChangedAndAllWhenTheLookChanged) {
  formats::Record cells = formats::BlankRecord();
  CanvasFrame frame;
  const formats::RasterStyle eight{};
  // Byte offset of a cell's character, from a 0-based column and row; the attribute is the byte
  // after it.
  const auto cellAt = [](int x, int y) { return static_cast<std::size_t>((y * formats::kColumns + x) * 2); };
  EXPECT_EQ(frame.Draw(cells, {}, eight), (DrawnRows{0, 25}));
  EXPECT_EQ(frame.Hidden(), nullptr) << "no cell blinks";
  EXPECT_EQ(frame.Draw(cells, {}, eight), (DrawnRows{})) << "nothing changed";
  cells[cellAt(5, 3)] = 'x';
  cells[cellAt(70, 7)] = 'y';
  // One span covers every change: rows 3 and 7 give start 3 and count 5, with the unchanged rows 4
  // to 6 drawn along.
  EXPECT_EQ(frame.Draw(cells, {}, eight), (DrawnRows{3, 5}));
  cells[cellAt(79, 24) + 1] = 0x8F;  // the last cell blinks: the hidden phase is new
  EXPECT_EQ(frame.Draw(cells, {}, eight), (DrawnRows{0, 25}));
  EXPECT_NE(frame.Hidden(), nullptr);
  cells[cellAt(0, 10)] = 'z';
  // Now that the hidden phase exists, an ordinary edit is back to its own row.
  EXPECT_EQ(frame.Draw(cells, {}, eight), (DrawnRows{10, 1}));
  // Nine pixel columns widen the picture from 640 to 720, so no row drawn before can be kept.
  EXPECT_EQ(frame.Draw(cells, {}, {.ninePixel = true}), (DrawnRows{0, 25}));
  EXPECT_EQ(frame.Draw(cells, {}, {.ninePixel = true, .ice = true}), (DrawnRows{0, 25}));
  EXPECT_EQ(frame.Hidden(), nullptr);
}

TEST(CanvasFrame, ARowDrawnAloneMatchesTheWholePictureDrawnAfresh) {
  formats::Record cells = BusyRecord();
  CanvasFrame edited;
  const formats::RasterStyle nine{.ninePixel = true};
  // The blank picture comes first so that the busy one is drawn over old contents, as in an
  // editing session, and not into a new frame.
  edited.Draw(formats::BlankRecord(), {}, nine);
  edited.Draw(cells, {}, nine);
  cells[(12 * formats::kColumns + 40) * 2] = 0xC4;
  ASSERT_EQ(edited.Draw(cells, {}, nine), (DrawnRows{12, 1}));
  // Comparing the whole picture, not just row 12, also shows that the 24 rows left alone still
  // hold the right pixels.
  EXPECT_EQ(Mismatches(edited.Shown(), RasterIndices(cells, nine)), 0u);
  formats::RasterStyle hidden = nine;
  hidden.blinkHidden = true;
  EXPECT_EQ(Mismatches(edited.Hidden(), RasterIndices(cells, hidden)), 0u);
}

TEST(CanvasFrame, RowTwentySixBelowTheDesignAndTheHighlightReversed) {
  const formats::Record busy = BusyRecord();
  const Presentation extras{.infoRow = InfoRow(0x70), .highlight = CellRect{10, 3, 30, 8}};
  for (const bool nine : {false, true}) {
    SCOPED_TRACE(testing::Message() << "nine " << nine);
    const formats::RasterStyle style{.ninePixel = nine};
    CanvasFrame frame;
    // With an information row the count is 26 and the height 26 * 16 = 416.
    ASSERT_EQ(frame.Draw(busy, extras, style), (DrawnRows{0, 26}));
    EXPECT_EQ(frame.Height(), 416);
    EXPECT_EQ(Mismatches(frame.Shown(), PresentedIndices(busy, *extras.infoRow, *extras.highlight, style)), 0u);
    formats::RasterStyle hidden = style;
    hidden.blinkHidden = true;
    EXPECT_EQ(Mismatches(frame.Hidden(), PresentedIndices(busy, *extras.infoRow, *extras.highlight, hidden)), 0u);
    // Below the highlight the design's rows are the PNG export's, row for row.
    const std::vector<int> png = RasterIndices(busy, style);
    // The highlight ends at row 8, so skipping 8 rows of 16 scanlines starts at row 9: pixel 81920
    // when the width is 640. The raster ends with row 25, which keeps the information row out of
    // this comparison.
    const std::size_t from = static_cast<std::size_t>(8 * 16 * frame.Width());
    EXPECT_EQ(Mismatches(frame.Shown() + from, std::vector<int>(png.begin() + static_cast<std::ptrdiff_t>(from), png.end())), 0u);
  }
}

// Another sequence on one frame, where `extras` is changed a step at a time. Rectangles are x1,
// y1, x2, y2 from 1, while the drawn rows count from 0, so rows 4 to 6 come back as {3, 3}.
TEST(CanvasFrame, TheRowsARowTwentySixOrAMovedHighlightChangesAreDrawnAgain) {
  const formats::Record cells = formats::BlankRecord();
  const formats::RasterStyle eight{};
  CanvasFrame frame;
  Presentation extras{.infoRow = InfoRow(0x70)};
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{0, 26}));
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{}));
  (*extras.infoRow)[40] = '*';
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{25, 1})) << "row 26 alone";
  extras.highlight = CellRect{5, 4, 9, 6};
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{3, 3})) << "marked";
  extras.highlight = CellRect{5, 4, 12, 6};
  // Only columns 10 to 12 are newly lit, but the unit of redrawing is a whole row, so all three
  // rows return.
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{3, 3})) << "grown to the right";
  extras.highlight = CellRect{5, 4, 12, 10};
  // Rows 4 to 6 look the same as before and are skipped; rows 7 to 10 are new, giving start 6 and
  // count 4.
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{6, 4})) << "grown down";
  extras.highlight.reset();
  // Every row that was lit, 4 to 10, has to lose its marking: start 3, count 7.
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{3, 7})) << "unmarked";
  extras.infoRow.reset();
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{0, 25})) << "no row 26: a canvas of another height";
  EXPECT_EQ(frame.Height(), 400);
  // A highlight reaching past the screen's edge lights the cells up to it.
  extras.highlight = CellRect{75, 24, 90, 30};
  // Of rows 24 to 30 only 24 and 25 exist here, so the count is 2.
  EXPECT_EQ(frame.Draw(cells, extras, eight), (DrawnRows{23, 2}));
}

TEST(CanvasFrame, ABlinkingSwatchOnRowTwentySixBlinks) {
  CanvasFrame frame;
  const Presentation extras{.infoRow = InfoRow(0xCE)};
  // The design is blank, so the hidden phase can come only from the information row. In 0xCE the
  // top bit is blink, the next three bits give background 4 and the low nibble foreground 14.
  frame.Draw(formats::BlankRecord(), extras, {});
  ASSERT_NE(frame.Hidden(), nullptr);
  // Scanline 25 * 16 + 3 = 403, pixel 2, with 640 pixels a line because the default style has
  // eight columns a cell.
  const std::size_t inTheA = (25 * 16 + 3) * 640 + 2;  // a pixel of the first cell's "A"
  EXPECT_EQ(frame.Shown()[inTheA], RgbaWord(0x0E));
  EXPECT_EQ(frame.Hidden()[inTheA], RgbaWord(0x04)) << "gone into its red background";
}

}  // namespace
}  // namespace vorlay::web
