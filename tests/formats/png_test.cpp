// PNG export: glyphs from the VGA font in the VGA palette, the ninth column, blink and iCE,
// and the animated PNG of the two blink phases, all read back through libpng.
#include <gtest/gtest.h>

#include "font8x16_table.h"
#include "formats/png_export.h"
#include "formats/png_reader.h"
#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

using formats::kVgaPalette;
using formats::Record;

std::string Png(const Record& record, bool ninePixel = false, bool ice = false, bool blinkFrames = false) {
  formats::ExportOptions options;
  options.ninePixel = ninePixel;
  options.ice = ice;
  options.blinkFrames = blinkFrames;
  return formats::ExportPng({&record, 1}, options);
}

bool FontPixel(std::uint8_t code, int row, int column) {
  return (generated::kFont8x16[code * 16 + row] & (0x80 >> column)) != 0;
}

// The cell (x, y) of `image` against glyph `code` in colours `fg` on `bg`; the ninth
// column, when there is one, against `ninth`.
void ExpectCell(const RgbImage& image, int x, int y, std::uint8_t code, int fg, int bg, int cellWidth,
                const char* what) {
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 8; ++column) {
      const formats::Rgb want = kVgaPalette[FontPixel(code, row, column) ? fg : bg];
      ASSERT_EQ(image.At(x * cellWidth + column, y * 16 + row), want)
          << what << ": pixel " << column << "," << row << " of code " << int(code);
    }
  }
}

TEST(PngExport, GlyphsFromTheFontInThePalette) {
  Record record = formats::BlankRecord();
  PutText(record, 2, 3, "A", 0x1E);
  PutText(record, 79, 24, "\xdb", 0x4C);
  PutText(record, 40, 10, "g", 0x70);
  const std::string png = Png(record);
  EXPECT_EQ(png.substr(24, 2), "\x04\x03");  // 4 bits a pixel, palette colour
  const RgbImage image = DecodePng(png);
  ASSERT_EQ(image.width, 640u);
  ASSERT_EQ(image.height, 400u);
  ExpectCell(image, 2, 3, 'A', 14, 1, 8, "yellow on blue");
  ExpectCell(image, 79, 24, 0xDB, 12, 4, 8, "the last cell");
  ExpectCell(image, 40, 10, 'g', 0, 7, 8, "black on grey");
  ExpectCell(image, 0, 0, ' ', 7, 0, 8, "a default blank");
}

TEST(PngExport, EveryColourOfThePalette) {
  Record record = formats::BlankRecord();
  for (int colour = 0; colour < 16; ++colour) PutText(record, colour, 0, "\xdb", static_cast<std::uint8_t>(colour));
  for (int colour = 0; colour < 8; ++colour) PutText(record, colour, 1, " ", static_cast<std::uint8_t>(colour << 4));
  const RgbImage image = DecodePng(Png(record));
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(image.At(colour * 8 + 3, 5), kVgaPalette[colour]) << colour;
  for (int colour = 0; colour < 8; ++colour) EXPECT_EQ(image.At(colour * 8 + 3, 21), kVgaPalette[colour]) << colour;
}

// The ninth column repeats the eighth for C0h-DFh, and is background for every other code,
// even where the eighth column is set (B0h, DBh).
TEST(PngExport, NinePixelColumns) {
  Record record = formats::BlankRecord();
  const std::uint8_t codes[] = {0xC4, 0xDB, 0xB0, 0xDF, 0xC0, 'A'};
  for (int i = 0; i < 6; ++i) PutText(record, i, 0, std::string(1, static_cast<char>(codes[i])), 0x1F);
  const RgbImage image = DecodePng(Png(record, true));
  ASSERT_EQ(image.width, 720u);
  for (int i = 0; i < 6; ++i) {
    ExpectCell(image, i, 0, codes[i], 15, 1, 9, "nine pixels");
    const bool repeats = codes[i] >= 0xC0 && codes[i] <= 0xDF;
    for (int row = 0; row < 16; ++row) {
      const bool set = repeats && FontPixel(codes[i], row, 7);
      EXPECT_EQ(image.At(i * 9 + 8, row), kVgaPalette[set ? 15 : 1]) << "code " << int(codes[i]) << " row " << row;
    }
  }
}

TEST(PngExport, BlinkShowsItsVisiblePhaseOrAnIceBackground) {
  Record record = formats::BlankRecord();
  PutText(record, 0, 0, "A", 0x9E);  // blinking yellow on blue, or yellow on bright blue
  ExpectCell(DecodePng(Png(record)), 0, 0, 'A', 14, 1, 8, "blink");
  ExpectCell(DecodePng(Png(record, false, true)), 0, 0, 'A', 14, 9, 8, "iCE");
}

TEST(PngExport, BlinkFramesMakeAnAnimationOfBothPhases) {
  Record record = formats::BlankRecord();
  PutText(record, 0, 0, "A", 0x9E);
  PutText(record, 1, 0, "B", 0x1E);
  const std::string png = Png(record, false, false, true);
  std::vector<PngChunk> control;
  for (const PngChunk& chunk : PngChunks(png)) {
    if (chunk.type == "acTL" || chunk.type == "fcTL") control.push_back(chunk);
  }
  ASSERT_EQ(control.size(), 3u);
  EXPECT_EQ(control[0].data, std::string("\0\0\0\2\0\0\0\0", 8));                       // two frames, for ever
  EXPECT_EQ(control[1].data.substr(20, 4), std::string("\0\x10\0\x46", 4));             // 16/70 s each
  const std::vector<RgbImage> frames = DecodeFrames(png);
  ASSERT_EQ(frames.size(), 2u);
  ExpectCell(frames[0], 0, 0, 'A', 14, 1, 8, "visible phase");
  ExpectCell(frames[1], 0, 0, 'A', 1, 1, 8, "hidden phase");
  ExpectCell(frames[1], 1, 0, 'B', 14, 1, 8, "a steady cell in the hidden phase");
}

TEST(PngExport, NoAnimationWithoutBlinkingCellsOrWithIce) {
  Record steady = formats::BlankRecord();
  Record blinking = formats::BlankRecord();
  PutText(blinking, 0, 0, "A", 0x9E);
  for (const std::string& png : {Png(steady, false, false, true), Png(blinking, false, true, true)}) {
    for (const PngChunk& chunk : PngChunks(png)) EXPECT_NE(chunk.type, "acTL");
  }
}

TEST(PngExport, SeveralScreensStackIntoOnePicture) {
  const Record records[] = {formats::BlankRecord(), FilledRecord(0xDB, 0x0C)};
  const RgbImage image = DecodePng(formats::ExportPng(records, {}));
  ASSERT_EQ(image.height, 800u);
  EXPECT_EQ(image.At(0, 399), kVgaPalette[0]);
  EXPECT_EQ(image.At(0, 400), kVgaPalette[12]);
}

}  // namespace
}  // namespace vorlay::test
