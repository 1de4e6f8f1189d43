// Text import: UTF-8 or code page 437, tabs, long lines, line ends, screens of 25 lines.
#include <gtest/gtest.h>

#include <string>

#include "formats/format_test_util.h"
#include "formats/text.h"
#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

// All three files hold the same four characters, so they must give the same codes. The byte order
// mark must not take up a cell, or everything would be one column late.
TEST(TextImport, Utf8OrCodePage437) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"UTF-8", "\xe2\x96\x91\xe2\x96\x92\xe2\x96\x93\xc3\xa9"},
      {"UTF-8 with a byte order mark", "\xef\xbb\xbf\xe2\x96\x91\xe2\x96\x92\xe2\x96\x93\xc3\xa9"},
      {"code page 437", "\xb0\xb1\xb2\x82"},
  };
  for (const auto& c : cases) {
    const formats::ImportResult result = formats::ImportText(Bytes(c.text));
    ASSERT_TRUE(result.ok()) << c.name;
    for (int x = 0; x < 4; ++x) {
      // The shades are the consecutive codes B0h, B1h and B2h in columns 0 to 2; column 3 is the
      // é, 82h.
      const std::uint8_t code = x < 3 ? static_cast<std::uint8_t>(0xB0 + x) : 0x82;
      EXPECT_EQ(CellAt(result.records[0], x, 0), (CellValue{code, 0x07})) << c.name << " column " << x;
    }
  }
}

TEST(TextImport, TabsLongLinesAndLineEnds) {
  // The tab takes 'b' from column 1 to the stop at column 8. The 79 dashes fill columns 0 to 78,
  // so only 'x' of "xyz" still fits. The 'c' lies behind tabs that run past the edge and must not
  // wrap, which is why "last" is expected on row 3.
  const std::string text = "a\tb\r\n" + std::string(79, '-') + "xyz\n\t\t\t\t\t\t\t\t\t\t\tc\nlast";
  const formats::ImportResult result = formats::ImportText(Bytes(text));
  ASSERT_TRUE(result.ok());
  const formats::Record& r = result.records[0];
  EXPECT_EQ(CellAt(r, 8, 0), (CellValue{'b', 0x07}));
  EXPECT_EQ(CellAt(r, 9, 0), (CellValue{' ', 0x07}));   // the CR is not a character
  EXPECT_EQ(CellAt(r, 79, 1), (CellValue{'x', 0x07}));  // cut at column 80
  EXPECT_EQ(CellAt(r, 0, 2), (CellValue{' ', 0x07}));   // tabs past the edge place nothing
  EXPECT_EQ(CellAt(r, 0, 3), (CellValue{'l', 0x07}));
}

TEST(TextImport, EveryTwentyFiveLinesAScreen) {
  std::string text;
  for (int line = 0; line < 26; ++line) text += "line " + std::to_string(line) + "\n";
  const formats::ImportResult result = formats::ImportText(Bytes(text));
  ASSERT_EQ(result.records.size(), 2u);
  EXPECT_EQ(CellAt(result.records[1], 6, 0), (CellValue{'5', 0x07}));
  // One line more than the limit, and all of them empty: the bound is on rows, not on characters.
  EXPECT_EQ(formats::ImportText(Bytes(std::string(formats::kMaxImportRows + 1, '\n'))).error,
            "is longer than 25000 lines (1000 screens)");
  EXPECT_EQ(formats::ImportText(Bytes("")).error, "is empty");
}

// Blanks at a row's end are dropped even when they have a background colour, as the two here do.
// Code 01h is written as its glyph in UTF-8, not as a control byte. All 25 rows keep their line
// end: two with text and 23 empty.
TEST(TextExport, TrailingBlanksGoColoursDoNot) {
  formats::Record record = formats::BlankRecord();
  PutText(record, 0, 0, "ab  ", 0x1E);
  PutText(record, 0, 1, "\x01", 0x07);
  const std::string text = formats::ExportText({&record, 1}, {});
  EXPECT_EQ(text, "ab\n\xe2\x98\xba\n" + std::string(23, '\n'));
}

}  // namespace
}  // namespace vorlay::test
