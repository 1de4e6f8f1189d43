// The canvas frame: the raster's palette indices as RGBA words, both blink phases, and no
// work when nothing changed.
#include "web/canvas_frame.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "formats/vga_palette.h"

namespace vorlay::web {
namespace {

formats::Record BusyRecord() {
  formats::Record record{};
  for (std::size_t cell = 0; cell < record.size() / 2; ++cell) {
    record[cell * 2] = static_cast<std::uint8_t>(cell % 256);
    record[cell * 2 + 1] = static_cast<std::uint8_t>((cell * 7 + cell / 80 * 11) % 256);
  }
  return record;
}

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
      ASSERT_TRUE(frame.Draw(busy, style));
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

TEST(CanvasFrame, DrawsOnlyWhenACellOrTheStyleChanged) {
  formats::Record cells = formats::BlankRecord();
  CanvasFrame frame;
  const formats::RasterStyle eight{};
  EXPECT_TRUE(frame.Draw(cells, eight));
  EXPECT_EQ(frame.Hidden(), nullptr) << "no cell blinks";
  EXPECT_FALSE(frame.Draw(cells, eight));
  cells[formats::kRecordBytes - 1] = 0x8F;  // the last cell blinks
  EXPECT_TRUE(frame.Draw(cells, eight));
  EXPECT_NE(frame.Hidden(), nullptr);
  EXPECT_FALSE(frame.Draw(cells, eight));
  EXPECT_TRUE(frame.Draw(cells, {.ninePixel = true}));
  EXPECT_TRUE(frame.Draw(cells, {.ninePixel = true, .ice = true}));
  EXPECT_EQ(frame.Hidden(), nullptr);
}

}  // namespace
}  // namespace vorlay::web
