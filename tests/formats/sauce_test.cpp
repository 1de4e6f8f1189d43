// SAUCE: every field of the record at its offset, and finding it in files that lie.
#include <gtest/gtest.h>

#include <string>

#include "formats/ansi_export.h"
#include "formats/bin.h"
#include "formats/format_test_util.h"
#include "formats/sauce.h"

namespace vorlay::test {
namespace {

// Reads a little-endian 16-bit field: 50h 00h gives 80. The casts keep bytes of 80h and above from
// turning negative before they are joined.
unsigned Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

// The title is too long on purpose, to show it being cut, while the author and group are short
// enough to show the padding.
formats::ExportOptions Labelled() {
  formats::ExportOptions options;
  options.title = "A title longer than the thirty-five bytes it gets";
  options.author = "Someone";
  options.group = "Group";
  options.date = "20240102";
  return options;
}

TEST(Sauce, BinFieldsByOffset) {
  formats::ExportOptions options = Labelled();
  options.ice = true;
  options.ninePixel = true;
  const formats::Record record = formats::BlankRecord();
  const std::string bin = formats::ExportBin({&record, 1}, options);
  // One screen is 80 x 25 cells of two bytes, then come the 1Ah byte and the 128-byte record.
  // Dropping the first 4001 bytes makes the offsets below count from the record's own start.
  ASSERT_EQ(bin.size(), 4000u + 1 + 128);
  EXPECT_EQ(bin[4000], '\x1a');
  const std::string sauce = bin.substr(4001);
  EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(sauce.substr(7, 35), "A title longer than the thirty-five");
  EXPECT_EQ(sauce.substr(42, 20), "Someone" + std::string(13, ' '));
  EXPECT_EQ(sauce.substr(62, 20), "Group" + std::string(15, ' '));
  EXPECT_EQ(sauce.substr(82, 8), "20240102");
  // The size is a 32-bit field read as two words, low word first. It leaves out the 1Ah and the
  // record itself.
  EXPECT_EQ(Word(sauce, 90) | Word(sauce, 92) << 16, 4000u);  // file size: the content
  EXPECT_EQ(sauce[94], 5);                                     // BinaryText
  EXPECT_EQ(sauce[95], 40);                                    // 80 columns / 2
  EXPECT_EQ(sauce.substr(96, 8), std::string(8, '\0'));        // TInfo1-4
  EXPECT_EQ(sauce[104], 0);                                    // no comments
  // Bit 0 is iCE and bits 1-2 the letter spacing, 1 for eight pixels and 2 for nine: 1 + (2 << 1)
  // = 05h. The ANSI test below has blink and eight pixels, 0 + (1 << 1) = 02h.
  EXPECT_EQ(sauce[105], 0x05);                                 // iCE, 9-pixel letters
  // The font name is filled up with zero bytes, unlike the labels above, which are padded with
  // spaces.
  EXPECT_EQ(sauce.substr(106, 22), "IBM VGA" + std::string(15, '\0'));
}

TEST(Sauce, AnsiFieldsByOffset) {
  const formats::Record records[] = {formats::BlankRecord(), formats::BlankRecord()};
  // The length of the ANSI text is not fixed, so the record is found from the end: 128 bytes for
  // it and one more for the 1Ah.
  const std::string ansi = formats::ExportAnsi(records, {});
  const std::string sauce = ansi.substr(ansi.size() - 128);
  const std::size_t content = ansi.size() - 129;
  EXPECT_EQ(ansi[content], '\x1a');
  EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(sauce.substr(7, 35), std::string(35, ' '));
  EXPECT_EQ(Word(sauce, 90) | Word(sauce, 92) << 16, content);
  EXPECT_EQ(sauce[94], 1);             // Character
  EXPECT_EQ(sauce[95], 1);             // ANSi
  EXPECT_EQ(Word(sauce, 96), 80u);     // columns
  EXPECT_EQ(Word(sauce, 98), 50u);     // rows of both screens
  EXPECT_EQ(sauce[105], 0x02);         // blink, 8-pixel letters
  EXPECT_EQ(sauce.substr(106, 7), "IBM VGA");
}

// Each label is one field's worth of trouble: characters that code page 437 has, control codes,
// and bytes that are not valid UTF-8. Padding is counted after conversion, so the ten codes of the
// title are followed by 25 spaces.
TEST(Sauce, LabelsGivenInUtf8AreKeptInCodePage437) {
  formats::ExportOptions options;
  options.title = "Café ░▒▓ ☺";
  options.author = "tab\there \x1b[2J";
  options.group = "\xff broken \xe2\x94";
  const formats::Record record = formats::BlankRecord();
  const std::string sauce = formats::ExportBin({&record, 1}, options).substr(4001);
  // A glyph below 20h would be a control code to whatever shows the title.
  EXPECT_EQ(sauce.substr(7, 35), "Caf\x82 \xb0\xb1\xb2 ?" + std::string(25, ' '));
  // The tab and the escape each become a question mark, so no escape sequence survives in the
  // field.
  EXPECT_EQ(sauce.substr(42, 20), "tab?here ?[2J" + std::string(7, ' '));
  // Every byte that cannot be decoded gives its own question mark: one for FFh and two for the cut
  // sequence E2h 94h.
  EXPECT_EQ(sauce.substr(62, 20), "? broken ??" + std::string(9, ' '));
}

// A SAUCE trailer with the given size field and comment count.
std::string Trailer(std::uint32_t fileSize, char comments = 0) {
  formats::Sauce sauce;
  sauce.fileSize = fileSize;
  std::string trailer = formats::SauceTrailer(sauce);
  // The trailer begins with the 1Ah byte, so offset 104 of the record, the comment count, is one
  // further on.
  trailer[1 + 104] = comments;
  return trailer;
}

// A comment block is "COMNT" and 64 bytes for each comment, and is not content. In the two 1Ah
// cases the bytes before the record are the same, and the size field alone decides: with 5 the
// byte belongs to the content, with 4 it is the end-of-file mark. Cases that add to or replace the
// 1Ah themselves drop the trailer's own with substr(1).
TEST(Sauce, FoundWithoutTrustingItsSizeField) {
  const struct {
    const char* name;
    std::string file;
    std::size_t content;
  } cases[] = {
      {"a size that lies", "cells" + Trailer(0xFFFFFFFF), 5},
      {"a comment block", "cells\x1a" "COMNT" + std::string(64, 'c') + Trailer(5, 1).substr(1), 5},
      {"more comments than the file holds", "cells" + Trailer(5, 100), 5},
      {"an end-of-file byte that the size counts", "cell\x1a" + Trailer(5).substr(1), 5},
      {"an end-of-file byte that it does not", "cell\x1a" + Trailer(4).substr(1), 4},
      {"no SAUCE", "just cells", 10},
      {"too short for one", "SAUCE00", 7},
  };
  for (const auto& c : cases) {
    const formats::SaucedFile split = formats::SplitSauce(Bytes(c.file));
    EXPECT_EQ(split.content.size(), c.content) << c.name;
  }
}

}  // namespace
}  // namespace vorlay::test
