// The canvas frame: the raster's palette indices as RGBA words, both blink phases, and only
// the rows that changed drawn again.
#include "web/canvas_frame.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "formats/vga_palette.h"
#include "support/sample_screens.h"

namespace vorlay::web {
namespace {

formats::Record BusyRecord() { return test::SampleRecord("codes and attributes mixed"); }

// The picture as the PNG export draws it, one palette index a pixel.
std::vector<int> RasterIndices(const formats::Record& record, const formats::RasterStyle& style) {
  const int width = formats::RasterWidth(style);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width / 2));
  std::vector<int> indices;
  for (int y = 0; y < formats::kRows * formats::kGlyphRows; ++y) {
    formats::RenderScanline(std::span(&record, 1), y, style, row.data());
    for (const std::uint8_t pair : row) {
      indices.push_back(pair >> 4);
      indices.push_back(pair & 0x0F);
    }
  }
  return indices;
}

std::size_t Mismatches(const std::uint32_t* pixels, const std::vector<int>& indices) {
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < indices.size(); ++i) wrong += pixels[i] != RgbaWord(indices[i]);
  return wrong;
}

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
      ASSERT_EQ(frame.Draw(busy, style), (DrawnRows{0, 25}));
      EXPECT_EQ(frame.Width(), nine ? 720 : 640);
      EXPECT_EQ(frame.Height(), 400);
      EXPECT_EQ(Mismatches(frame.Shown(), RasterIndices(busy, style)), 0u);
      if (ice) {
        EXPECT_EQ(frame.Hidden(), nullptr) << "with iCE colours nothing blinks";
        continue;
      }
      ASSERT_NE(frame.Hidden(), nullptr);
      formats::RasterStyle hidden = style;
      hidden.blinkHidden = true;
      EXPECT_EQ(Mismatches(frame.Hidden(), RasterIndices(busy, hidden)), 0u);
    }
  }
}

TEST(CanvasFrame, DrawsTheRowsThatChangedAndAllWhenTheLookChanged) {
  formats::Record cells = formats::BlankRecord();
  CanvasFrame frame;
  const formats::RasterStyle eight{};
  const auto cellAt = [](int x, int y) { return static_cast<std::size_t>((y * formats::kColumns + x) * 2); };
  EXPECT_EQ(frame.Draw(cells, eight), (DrawnRows{0, 25}));
  EXPECT_EQ(frame.Hidden(), nullptr) << "no cell blinks";
  EXPECT_EQ(frame.Draw(cells, eight), (DrawnRows{})) << "nothing changed";
  cells[cellAt(5, 3)] = 'x';
  cells[cellAt(70, 7)] = 'y';
  EXPECT_EQ(frame.Draw(cells, eight), (DrawnRows{3, 5}));
  cells[cellAt(79, 24) + 1] = 0x8F;  // the last cell blinks: the hidden phase is new
  EXPECT_EQ(frame.Draw(cells, eight), (DrawnRows{0, 25}));
  EXPECT_NE(frame.Hidden(), nullptr);
  cells[cellAt(0, 10)] = 'z';
  EXPECT_EQ(frame.Draw(cells, eight), (DrawnRows{10, 1}));
  EXPECT_EQ(frame.Draw(cells, {.ninePixel = true}), (DrawnRows{0, 25}));
  EXPECT_EQ(frame.Draw(cells, {.ninePixel = true, .ice = true}), (DrawnRows{0, 25}));
  EXPECT_EQ(frame.Hidden(), nullptr);
}

TEST(CanvasFrame, ARowDrawnAloneMatchesTheWholePictureDrawnAfresh) {
  formats::Record cells = BusyRecord();
  CanvasFrame edited;
  const formats::RasterStyle nine{.ninePixel = true};
  edited.Draw(formats::BlankRecord(), nine);
  edited.Draw(cells, nine);
  cells[(12 * formats::kColumns + 40) * 2] = 0xC4;
  ASSERT_EQ(edited.Draw(cells, nine), (DrawnRows{12, 1}));
  EXPECT_EQ(Mismatches(edited.Shown(), RasterIndices(cells, nine)), 0u);
  formats::RasterStyle hidden = nine;
  hidden.blinkHidden = true;
  EXPECT_EQ(Mismatches(edited.Hidden(), RasterIndices(cells, hidden)), 0u);
}

}  // namespace
}  // namespace vorlay::web
