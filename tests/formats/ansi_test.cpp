// ANSI: the bytes the export writes where viewers are particular, and the import of files
// written with other tools' habits or with hostile escapes.
#include <gtest/gtest.h>

#include <string>

#include "formats/ansi_export.h"
#include "formats/ansi_import.h"
#include "formats/formats.h"
#include "formats/format_test_util.h"
#include "formats/sauce.h"
#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

using formats::Record;

// The picture part of an export: from the opening reset to the SAUCE's end-of-file byte.
std::string Picture(const Record& record, bool ice = false) {
  formats::ExportOptions options;
  options.ice = ice;
  // A span over the one record avoids a copy. The last bytes dropped are the SAUCE record and the
  // single end-of-file byte before it, so this holds only while the export adds nothing else after
  // the picture.
  const std::string all = formats::ExportAnsi({&record, 1}, options);
  return all.substr(0, all.size() - formats::kSauceBytes - 1);
}

// The fill member is a plain function pointer, so the lambdas in the table must stay without
// captures. The expected text is compared as a prefix, because the remaining rows of the screen
// follow it.
struct ExportCase {
  const char* name;
  void (*fill)(Record&);
  const char* expectedStart;
};

// In the first case the second CR LF is the empty second row. A cursor move costs at least four
// bytes, so ten blanks shrink to the five of ESC[10C while three blanks are cheaper written out.
// Blanks on a coloured background must be written, since moving the cursor over them would leave
// them unpainted.
const ExportCase kExportCases[] = {
    {"a row ending early stops with CR LF", [](Record& r) { PutText(r, 0, 0, "AB", 0x07); },
     "\x1b[0mAB\r\n\r\n"},
    {"a long default blank run is skipped", [](Record& r) { PutText(r, 0, 0, "A          B", 0x07); },
     "\x1b[0mA\x1b[10CB\r\n"},
    {"a short one is written", [](Record& r) { PutText(r, 0, 0, "A   B", 0x07); }, "\x1b[0mA   B\r\n"},
    {"blinking bright red, then plain blue on cyan", [](Record& r) {
       // 8Ch is blink (bit 7), background 0 and foreground 12, bright red, hence 1;5;31. The next
       // cell, 31h, has neither bold nor blink, so its escape must begin with 0 to turn both off.
       // Attribute colours and ANSI colours number red and blue the other way round: blue 1
       // becomes 34 and cyan background 3 becomes 46.
       PutText(r, 0, 0, "x", 0x8C);
       PutText(r, 1, 0, "y", 0x31);
     }, "\x1b[0m\x1b[1;5;31mx\x1b[0;34;46my\r\n"},
    {"a blank in a background is written, not skipped", [](Record& r) { PutText(r, 0, 0, "A    B", 0x17); },
     "\x1b[0m\x1b[44mA    B\r\n"},
};

TEST(AnsiExport, WritesTheShortestFormViewersRead) {
  for (const ExportCase& c : kExportCases) {
    Record record = formats::BlankRecord();
    c.fill(record);
    EXPECT_EQ(Picture(record).substr(0, std::string(c.expectedStart).size()), c.expectedStart) << c.name;
  }
}

TEST(AnsiExport, FullRowsHaveNoLineEndAndTheLastRowShowsTheHeight) {
  Record record = formats::BlankRecord();
  PutText(record, 0, 0, std::string(80, 'x'), 0x07);
  PutText(record, 0, 1, "y", 0x07);
  const std::string picture = Picture(record);
  // The lengths are 4 bytes of reset, 80 characters and "y" with its CR LF. The 80th character
  // already moves an art viewer to the next row, so a line end there would leave an empty row
  // before the "y".
  EXPECT_EQ(picture.substr(0, 4 + 80 + 3), "\x1b[0m" + std::string(80, 'x') + "y\r\n");
  // Rows 2 to 24 end with a line end; the last row holds a written blank and none.
  EXPECT_EQ(picture.substr(picture.size() - 7), "\r\n \x1b[0m");
  std::size_t lineEnds = 0;
  for (std::size_t at = picture.find("\r\n"); at != std::string::npos; at = picture.find("\r\n", at + 2)) ++lineEnds;
  EXPECT_EQ(lineEnds, 23u);
}

// No byte a viewer acts on appears in the picture except as the export means it.
TEST(AnsiExport, TheEightCodesNeverReachTheFileRaw) {
  for (const SampleScreen& screen : SampleScreens()) {
    const std::string picture = Picture(screen.record);
    for (std::size_t at = 0; at < picture.size(); ++at) {
      const auto b = static_cast<std::uint8_t>(picture[at]);
      // CR and LF pass only as a pair, each half looking for the other, so a lone one fails. The
      // string is const, and reading one past its last byte gives a null. The byte before is
      // looked at only for an LF, which cannot be at position 0 because the picture opens with an
      // escape.
      const bool lineEnd = (b == '\r' && picture[at + 1] == '\n') || (b == '\n' && picture[at - 1] == '\r');
      const bool escape = b == 0x1B && picture[at + 1] == '[';
      EXPECT_TRUE(formats::AnsiCarries(b) || lineEnd || escape)
          << screen.name << ": byte " << int(b) << " at " << at;
    }
  }
}

TEST(AnsiExport, SaysWhichScreensHoldCodesItCannotCarry) {
  const Record clean = formats::BlankRecord();
  Record bells = formats::BlankRecord();
  // Codes 7, 27 and 26 are three of the eight, which gives the "3 cells" in the warning. They
  // stand in the second record, so the 0-based record number expected is 1.
  PutText(bells, 3, 3, "\x07\x1b\x1a", 0x07);
  const Record records[] = {clean, bells};
  const formats::ExportResult result = formats::Export(formats::Format::kAnsi, records, {});
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].record, 1u);
  EXPECT_NE(result.warnings[0].text.find("3 cells"), std::string::npos) << result.warnings[0].text;
  // A BIN stores the codes as they are, so the same screens give no warning.
  EXPECT_TRUE(formats::Export(formats::Format::kBin, records, {}).warnings.empty());
}

TEST(AnsiExport, LookAlikesForTheEightCodes) {
  const std::pair<std::uint8_t, std::uint8_t> kLookAlikes[] = {{0, 0x20}, {7, 0xF9},  {8, 0xDB},  {9, 'o'},
                                                               {10, 0xDB}, {13, 0x0E}, {26, 0x10}, {27, 0x11}};
  for (const auto& [code, written] : kLookAlikes) EXPECT_EQ(formats::AnsiWrittenCode(code), written) << int(code);
  int carried = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int code = 0; code < 256; ++code) carried += formats::AnsiCarries(static_cast<std::uint8_t>(code));
  EXPECT_EQ(carried, 256 - 8);
}

// Habits of other tools: clear and home first, bold with blink, absolute and relative
// cursor moves, rows of 80 with no line end, save and restore, tabs, reverse video, colour
// escapes a cell cannot hold, terminal modes, and bytes after the end-of-file mark.
TEST(AnsiImport, ReadsOtherToolsHabits) {
  // Escape positions count from 1 and cells from 0, so 3;10 puts X at cell 9,2. From 10,2 the
  // moves up 2 and right 5 put Y at 15,0. The 80 '=' fill row 4 and wrap, leaving Z at 0,5 and the
  // saved cursor at 1,5. The restore brings back the position but not the colour, so '!' is bright
  // white like W. The tab goes to column 8. The 5 in 38;5;196 must not be taken for blink.
  const std::string file =
      "\x1b[2J\x1b[1;1H\x1b[1;5;33;44mHi\x1b[0m"
      "\x1b[3;10HX"
      "\x1b[2A\x1b[5CY"
      "\x1b[5;1H\x1b[36m" + std::string(80, '=') + "Z"
      "\x1b[s\x1b[10;70H\x1b[1;37mW\x1b[u!"
      "\r\n\tT\x1b[7mR"
      "\x1b[0m\x1b[38;5;196mQ\x1b[?7h\x1b]0;title\x07q"
      "\x1a" "junk";
  const formats::ImportResult result = formats::ImportAnsi(Bytes(file));
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.records.size(), 1u);
  const Record& r = result.records[0];
  // The attribute 9Eh is blink 80h, blue background 10h and yellow 6 made bright by bold, 0Eh.
  // Reverse video swaps the colours but leaves bold with the foreground, so 0Fh becomes 78h. The
  // blank at 12,6 shows that nothing after the end-of-file byte was drawn.
  const struct {
    int x, y;
    CellValue cell;
  } kCells[] = {
      {0, 0, {'H', 0x9E}}, {1, 0, {'i', 0x9E}}, {9, 2, {'X', 0x07}},  {15, 0, {'Y', 0x07}},
      {0, 4, {'=', 0x03}}, {79, 4, {'=', 0x03}}, {0, 5, {'Z', 0x03}}, {69, 9, {'W', 0x0F}},
      {1, 5, {'!', 0x0F}}, {8, 6, {'T', 0x0F}}, {9, 6, {'R', 0x78}},  {10, 6, {'Q', 0x07}},
      {11, 6, {'q', 0x07}}, {12, 6, {' ', 0x07}}, {2, 0, {' ', 0x07}},
  };
  for (const auto& c : kCells) EXPECT_EQ(CellAt(r, c.x, c.y), c.cell) << "cell " << c.x << "," << c.y;
}

TEST(AnsiImport, ArtWrapsAtOnceATerminalOnlyWhenTheNextCharacterComes) {
  // After 80 characters the art cursor is already on row 1, and CR LF takes it to row 2, leaving
  // row 1 blank. The terminal cursor still waits on row 0, so the same CR LF takes it to row 1.
  const std::string file = std::string(80, 'x') + "\r\ny";
  const formats::ImportResult art = formats::ImportAnsi(Bytes(file));
  const formats::ImportResult terminal = formats::ImportTerminalAnsi(Bytes(file));
  ASSERT_TRUE(art.ok() && terminal.ok());
  EXPECT_EQ(CellAt(art.records[0], 0, 2), (CellValue{'y', 0x07}));
  EXPECT_EQ(CellAt(art.records[0], 0, 1), (CellValue{' ', 0x07}));
  EXPECT_EQ(CellAt(terminal.records[0], 0, 1), (CellValue{'y', 0x07}));
}

TEST(AnsiImport, TerminalColoursAndUtf8Glyphs) {
  // 93 is foreground 14 and 104 is background 9, whose high bit is attribute bit 7, giving 9Eh.
  // The second escape must clear both high bits: 31 replaces the bright foreground and 40 the
  // bright background, leaving 04h.
  const std::string file = "\x1b[0;93;104m\xe2\x95\x94\x1b[25;31;40m\xe2\x82\xac\xff\xe2\x80\x87";
  const formats::ImportResult result = formats::ImportTerminalAnsi(Bytes(file));
  ASSERT_TRUE(result.ok()) << result.error;
  const Record& r = result.records[0];
  EXPECT_EQ(CellAt(r, 0, 0), (CellValue{0xC9, 0x9E}));  // ╔ in bright yellow on bright blue
  EXPECT_EQ(CellAt(r, 1, 0), (CellValue{'?', 0x04}));   // € has no code page 437 glyph
  EXPECT_EQ(CellAt(r, 2, 0), (CellValue{'?', 0x04}));   // nor has a malformed byte
  EXPECT_EQ(CellAt(r, 3, 0), (CellValue{0x00, 0x04}));  // figure space is code 0
  // Both question marks are counted in a single note; the figure space has a code of its own and
  // is not counted.
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_NE(result.notes[0].find("2 characters"), std::string::npos) << result.notes[0];
}

TEST(AnsiImport, TallPicturesFillConsecutiveScreens) {
  std::string file;
  for (int row = 0; row < 60; ++row) file += "row " + std::to_string(row) + "\r\n";
  const formats::ImportResult result = formats::ImportAnsi(Bytes(file));
  ASSERT_TRUE(result.ok()) << result.error;
  // Sixty rows at 25 to a screen need three records. Row 25 is row 0 of the second, and row 59 is
  // row 9 of the third.
  ASSERT_EQ(result.records.size(), 3u);
  EXPECT_EQ(CellAt(result.records[1], 4, 0), (CellValue{'2', 0x07}));  // "row 25"
  EXPECT_EQ(CellAt(result.records[2], 5, 9), (CellValue{'9', 0x07}));  // "row 59"
}

struct HostileCase {
  const char* name;
  std::string bytes;
  const char* error;  // empty: read, with 'A' at the top left
};

TEST(AnsiImport, HostileInputIsReadOrRefusedWithinBounds) {
  std::string params = "\x1b[";
  for (int i = 0; i < 10000; ++i) params += "1;";
  std::string nested;
  // Each ESC arrives inside an unfinished escape and must start a new one. Only the last is
  // completed by the "m", and the 'A' must still land in the first cell, so no leftover parameter
  // is drawn.
  for (int i = 0; i < 10000; ++i) nested += "\x1b[1;2";
  // The 20-digit numbers do not fit in 64 bits, so they must be held at a limit, not wrapped to a
  // small row that would pass. The limit of 25000 rows is 1000 screens of 25. The unended string
  // swallows its 1000 letters without harming the 'A' before it.
  const HostileCase cases[] = {
      {"10,000 parameters", params + "31mA", ""},
      {"10,000 nested escapes", nested + "mA", ""},
      {"numbers past any size", "\x1b[99999999999999999999;99999999999999999999HA", "is taller than 25000 rows"},
      {"moved far down", "\x1b[30000BA", "is taller than 25000 rows"},
      {"an escape cut short", "A\x1b[3", ""},
      {"a lone escape", "A\x1b", ""},
      {"an unended string", "A\x1bP" + std::string(1000, 'q'), ""},
      {"nothing", "", "is empty"},
      {"only escapes", "\x1b[2J\x1b[0m\r\n", "holds no characters"},
  };
  for (const HostileCase& c : cases) {
    const formats::ImportResult result = formats::ImportAnsi(Bytes(c.bytes));
    if (*c.error == '\0') {
      ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
      EXPECT_EQ(CellAt(result.records[0], 0, 0).code, 'A') << c.name;
    } else {
      // Only the start of the message is compared, so the wording after it may vary.
      EXPECT_EQ(result.error.substr(0, std::string(c.error).size()), c.error) << c.name;
      EXPECT_TRUE(result.records.empty()) << c.name;
    }
  }
}

}  // namespace
}  // namespace vorlay::test
