// XBin: the header the export writes, a hand-made file with all four run types, palette
// and font blocks, and files that are cut short, too wide or whose runs overflow.
#include <gtest/gtest.h>

#include <string>

#include "font8x16_table.h"
#include "formats/format_test_util.h"
#include "formats/vga_palette.h"
#include "formats/xbin.h"
#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

// Builds the 11-byte header, with width and height low byte first: 160 columns are A0h 00h.
// Nothing is checked, so tests can also ask for headers the import must refuse.
std::string Header(int width, int height, std::uint8_t flags, std::uint8_t fontHeight = 16) {
  std::string header = "XBIN\x1a";
  header += static_cast<char>(width & 0xFF);
  header += static_cast<char>(width >> 8);
  header += static_cast<char>(height & 0xFF);
  header += static_cast<char>(height >> 8);
  header += static_cast<char>(fontHeight);
  header += static_cast<char>(flags);
  return header;
}

// An XBin palette holds 6-bit colour values, so each 8-bit component goes through Dac6. Sixteen
// colours of three bytes make a block of 48.
std::string StandardPalette() {
  std::string palette;
  for (const formats::Rgb& c : formats::kVgaPalette) {
    palette += static_cast<char>(formats::Dac6(c.r));
    palette += static_cast<char>(formats::Dac6(c.g));
    palette += static_cast<char>(formats::Dac6(c.b));
  }
  return palette;
}

// The glyphs follow one another in code order, 16 bytes each, one byte to a pixel row.
std::string StandardFont() {
  return std::string(generated::kFont8x16.begin(), generated::kFont8x16.end());
}

// One compressed row: 10 x 'A' in 1Eh (both), 'B' in attributes 1-5 (character),
// "hello" in 4Fh (attribute), two raw cells, and 58 default blanks.
const std::string kFourRunRow = std::string("\xC9" "A\x1E") + "\x44" "B\x01\x02\x03\x04\x05" +
                                "\x84\x4Fhello" + "\x01x\x07y\x70" + "\xF9 \x07";

// Flag 04h is compression and 08h iCE colours, so only the second export has 0Ch. The palette and
// font flags stay clear, and the height is that of both screens together, 2 x 25.
TEST(XBinExport, HeaderSaysEightyColumnsTheHeightAndTheFlags) {
  const formats::Record records[] = {formats::BlankRecord(), formats::BlankRecord()};
  formats::ExportOptions ice;
  ice.ice = true;
  EXPECT_EQ(formats::ExportXBin(records, {}).substr(0, 11), Header(80, 50, 0x04));
  EXPECT_EQ(formats::ExportXBin(records, ice).substr(0, 11), Header(80, 50, 0x0C));
}

// The top two bits of a run's first byte are its type and the low six its length less one. C9h is
// type 3 with 9 + 1 = 10 cells, 44h type 1 with 5, 84h type 2 with 5, 01h type 0 with 2 and F9h
// type 3 with 58, which adds up to 80.
TEST(XBinImport, ReadsAllFourRunTypes) {
  const formats::ImportResult result = formats::ImportXBin(Bytes(Header(80, 1, 0x04) + kFourRunRow));
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.records.size(), 1u);
  const formats::Record& r = result.records[0];
  // The cells picked are the first and last of most runs, where a length off by one would show.
  const struct {
    int x;
    CellValue cell;
  } kCells[] = {{0, {'A', 0x1E}},  {9, {'A', 0x1E}},  {10, {'B', 0x01}}, {14, {'B', 0x05}}, {15, {'h', 0x4F}},
                {19, {'o', 0x4F}}, {20, {'x', 0x07}}, {21, {'y', 0x70}}, {79, {' ', 0x07}}};
  for (const auto& c : kCells) EXPECT_EQ(CellAt(r, c.x, 0), c.cell) << "column " << c.x;
  EXPECT_EQ(CellAt(r, 0, 1), (CellValue{' ', 0x07}));  // below the picture's one row
  EXPECT_TRUE(result.notes.empty());
}

TEST(XBinImport, PaletteAndFontBlocksAreReportedWhereTheyDiffer) {
  std::string ownPalette = StandardPalette();
  // Three bytes to a colour puts the green of colour 6 at byte 19. One changed component is enough
  // to make the palette count as different.
  ownPalette[3 * 6 + 1] = 0x2A;  // a dark yellow instead of brown
  std::string ownFont = StandardFont();
  // Blanks a single pixel row of one glyph, the smallest kind of difference a font can have apart
  // from single pixels.
  ownFont['A' * 16 + 5] = 0x00;
  const struct {
    const char* name;
    std::string blocks;
    std::uint8_t flags;
    std::size_t notes;
  } cases[] = {
      {"standard palette and font", StandardPalette() + StandardFont(), 0x07, 0},
      {"a palette of its own", ownPalette, 0x05, 1},
      {"a font of its own", ownFont, 0x06, 1},
      {"both of its own", ownPalette + ownFont, 0x07, 2},
  };
  // Flag 01h announces a palette, 02h a font and 04h compression, and the palette comes first when
  // both are there. Finding the 'h' in column 15 shows that the blocks were skipped at their full
  // length; otherwise their bytes would be read as runs. A block that differs only adds a note and
  // does not fail the import.
  for (const auto& c : cases) {
    const formats::ImportResult result = formats::ImportXBin(Bytes(Header(80, 1, c.flags) + c.blocks + kFourRunRow));
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
    EXPECT_EQ(CellAt(result.records[0], 15, 0), (CellValue{'h', 0x4F})) << c.name;
    EXPECT_EQ(result.notes.size(), c.notes) << c.name;
  }
}

TEST(XBinImport, UncompressedCells) {
  std::string cells;
  // Without the compression flag the cells are plain pairs of code and attribute, with no run
  // bytes between them. Column 79 gets '0' + 79 % 10, a '9'.
  for (int i = 0; i < 80; ++i) cells += std::string{static_cast<char>('0' + i % 10), '\x1f'};
  const formats::ImportResult result = formats::ImportXBin(Bytes(Header(80, 1, 0x00) + cells));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(CellAt(result.records[0], 79, 0), (CellValue{'9', 0x1F}));
}

// Runs may go on across a row's end, as many writers let them, but never past the picture.
TEST(XBinImport, RunsOverflowingTheRowOrThePicture) {
  // The second run covers cells 64 to 127 and so crosses the row's end at 80. The three runs fill
  // exactly 160 cells, two rows, so cell 80 is a 'b' and cell 159 a 'c'.
  const std::string across = std::string("\xFF" "a\x01") + "\xFF" "b\x02" + "\xDF" "c\x03";  // 64 + 64 + 32 cells
  const formats::ImportResult twoRows = formats::ImportXBin(Bytes(Header(80, 2, 0x04) + across));
  ASSERT_TRUE(twoRows.ok()) << twoRows.error;
  EXPECT_EQ(CellAt(twoRows.records[0], 0, 1), (CellValue{'b', 0x02}));
  EXPECT_EQ(CellAt(twoRows.records[0], 79, 1), (CellValue{'c', 0x03}));
  // The same runs in a picture of one row: the second would need cells up to 127 where there are
  // 80, and must be refused, not cut.
  const formats::ImportResult oneRow = formats::ImportXBin(Bytes(Header(80, 1, 0x04) + across));
  // Only the start of the message is compared. The substr also copes with an empty error, which
  // then simply fails the comparison.
  EXPECT_EQ(oneRow.error.substr(0, 46), "has a compressed run that goes past its last c");
}

// Tries every shorter length from the empty file up, so cuts fall inside the header as well as
// between and within runs. A refused file must leave no records behind, not even the rows read
// before the cut. The whole file is imported last to show that the cut alone caused the refusals.
TEST(XBinImport, EveryCutOfAnExportIsRefused) {
  const formats::Record record = SampleScreens()[2].record;
  const std::string file = formats::ExportXBin({&record, 1}, {});
  for (std::size_t size = 0; size < file.size(); ++size) {
    const formats::ImportResult result = formats::ImportXBin(Bytes(file.substr(0, size)));
    ASSERT_FALSE(result.ok()) << "cut at " << size;
    EXPECT_TRUE(result.records.empty());
  }
  EXPECT_TRUE(formats::ImportXBin(Bytes(file)).ok());
}

// Messages are compared in full, so rewording one in the import means changing it here. The
// 160-column file has all its 320 bytes of cells, which leaves the width as the only reason to
// refuse it. The last three have nothing behind the header, so the header's values must be judged
// before missing data is reported.
TEST(XBinImport, RefusesWhatItCannotHold) {
  const struct {
    const char* name;
    std::string file;
    const char* error;
  } cases[] = {
      {"not an XBin", "XBAN\x1a", "is not an XBin: it does not start with \"XBIN\" and 1Ah"},
      {"160 columns", Header(160, 1, 0) + std::string(320, 'x'), "is an XBin 160 columns wide; only 80 columns can be read"},
      {"no rows", Header(80, 0, 0), "is an XBin of no rows"},
      {"taller than the bound", Header(80, 30000, 0x04), "is taller than 25000 rows"},
      {"a font 40 rows high", Header(80, 1, 0x06, 40), "gives a font height of 40 (1 to 32 can be read)"},
  };
  for (const auto& c : cases) EXPECT_EQ(formats::ImportXBin(Bytes(c.file)).error, c.error) << c.name;
}

}  // namespace
}  // namespace vorlay::test
