// TheDraw fonts from small files built here byte by byte: one font of each type, checked
// cell by cell, several fonts in one file, and damaged or cut-short files refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fonts/font_file.h"
#include "fonts/font_fixtures.h"
#include "fonts/thedraw_font.h"

namespace vorlay::test {
namespace {

using fonts::CellGrid;
using fonts::FontFile;
using fonts::Ink;
using fonts::LetterCell;
using fonts::ReadFontFile;
using fonts::TheDrawFont;

// Block letters: 'A' is 2x2 with a hard blank (FFh) at its bottom right, 'B' has a short
// second line whose end is transparent.
const std::map<char, Bytes> kBlockLetters = {
    {'A', {2, 2, 0xDB, 0xDC, 0x0D, 0xDF, 0xFF, 0x00}},
    {'B', {2, 2, 0xB0, 0xB1, 0x0D, 0xB2, 0x00}},
};

// An outline letter: corners, edges, a transparent '@', an opaque hole 'O', a literal '*'.
const std::map<char, Bytes> kOutlineLetters = {
    {'O', {4, 3, 'E', 'A', 'A', 'F', 0x0D, 'C', 'O', '*', 'D', 0x0D, '@', 'K', 'B', 'L', 0x00}},
};

// A colour letter whose attributes include 00h and 0Dh, which are not control codes there,
// and whose second line hangs below the letter ('&' ends it and is not drawn).
const std::map<char, Bytes> kColourLetters = {
    {'C', {2, 1, 'X', 0x4F, 'Y', 0x00, 0x0D, 'Z', 0x0D, '&', 0x00}},
};

Bytes ThreeFontFile() {
  return Joined({Signature(), FontRecord("Outline", kOutline, 1, kOutlineLetters),
                 FontRecord("Blocks", kBlock, 2, kBlockLetters), FontRecord("Colours", kColour, 1, kColourLetters)});
}

// The grid as "char/attr" strings, "." for transparent cells.
std::vector<std::string> Cells(const CellGrid& grid) {
  std::vector<std::string> rows;
  for (int y = 0; y < grid.Height(); ++y) {
    std::string row;
    for (int x = 0; x < grid.Width(); ++x) {
      const LetterCell cell = grid.At(x, y);
      char text[16];
      std::snprintf(text, sizeof text, "%02X/%02X ", cell.ch, cell.attr);
      row += cell.transparent ? ".     " : text;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(TheDrawFonts, AFileListsEachOfItsFontsByName) {
  const FontFile file = ReadFontFile(ThreeFontFile(), "three.tdf");
  ASSERT_EQ(file.fonts.size(), 3u) << file.error;
  EXPECT_EQ(file.fonts[0]->Name(), "Outline");
  EXPECT_EQ(file.fonts[1]->Name(), "Blocks");
  EXPECT_EQ(file.fonts[2]->Name(), "Colours");
  EXPECT_EQ(file.fonts[0]->StyleCount(), 19);
  EXPECT_EQ(file.fonts[1]->StyleCount(), 1);
}

TEST(TheDrawFonts, BlockLettersAreTheirCharactersInTheCurrentAttributeWithTheFontsSpacing) {
  const FontFile file = ReadFontFile(ThreeFontFile(), "three.tdf");
  ASSERT_EQ(file.fonts.size(), 3u) << file.error;
  const fonts::LetteringFont& font = *file.fonts[1];
  EXPECT_EQ(font.Height(), 2);
  // Spacing byte 2 is one column between letters; '?' has no letter and adds nothing.
  EXPECT_EQ(Cells(font.Render(U"A?B", Ink{0x1E, 0})),
            (std::vector<std::string>{"DB/1E DC/1E .     B0/1E B1/1E ", "DF/1E FF/1E .     B2/1E .     "}));
}

TEST(TheDrawFonts, OutlineLettersTakeTheChosenStyle) {
  const FontFile file = ReadFontFile(ThreeFontFile(), "three.tdf");
  ASSERT_EQ(file.fonts.size(), 3u) << file.error;
  const fonts::LetteringFont& font = *file.fonts[0];
  struct StyleCase {
    int style;
    std::vector<std::string> rows;
  };
  const StyleCase cases[] = {
      {0, {"DA/07 C4/07 C4/07 BF/07 ", "B3/07 20/07 2A/07 B3/07 ", ".     C0/07 C4/07 D9/07 "}},    // ┌──┐ │ *│  └─┘
      {15, {"C9/07 CD/07 CD/07 BB/07 ", "BA/07 20/07 2A/07 BA/07 ", ".     C8/07 CD/07 BC/07 "}},   // ╔══╗ ║ *║  ╚═╝
      {9, {"D5/07 CD/07 CD/07 BB/07 ", "B3/07 20/07 2A/07 BA/07 ", ".     C0/07 C4/07 BD/07 "}},    // ╒══╗ │ *║  └─╜
      {16, {"DC/07 DC/07 DC/07 DC/07 ", "DB/07 20/07 2A/07 DB/07 ", ".     DB/07 DC/07 DB/07 "}},   // blocks
      {99, {"DE/07 DF/07 DF/07 DD/07 ", "DE/07 20/07 2A/07 DD/07 ", ".     DE/07 DC/07 DD/07 "}},   // past the last: the last
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(Cells(font.Render(U"O", Ink{0x07, c.style})), c.rows) << "style " << c.style;
  }
}

TEST(TheDrawFonts, ColourLettersBringTheirOwnAttributesAndHangBelowWithoutGrowingTheFont) {
  const FontFile file = ReadFontFile(ThreeFontFile(), "three.tdf");
  ASSERT_EQ(file.fonts.size(), 3u) << file.error;
  const fonts::LetteringFont& font = *file.fonts[2];
  EXPECT_EQ(font.Height(), 1);
  EXPECT_EQ(Cells(font.Render(U"C", Ink{0x1E, 0})), (std::vector<std::string>{"58/4F 59/00 ", "5A/0D .     "}));
}

TEST(TheDrawFonts, ASpaceIsATransparentGapAndLackingCharactersAreSkipped) {
  const FontFile file = ReadFontFile(ThreeFontFile(), "three.tdf");
  ASSERT_EQ(file.fonts.size(), 3u) << file.error;
  const fonts::LetteringFont& blocks = *file.fonts[1];
  // Letters 2 wide: the space is 1 column, with the one-column spacing on both sides.
  const CellGrid spaced = blocks.Render(U"A B", Ink{});
  EXPECT_EQ(spaced.Width(), 2 + 1 + 1 + 1 + 2);
  for (int x = 2; x <= 4; ++x) EXPECT_TRUE(spaced.At(x, 0).transparent && spaced.At(x, 1).transparent) << x;
  EXPECT_EQ(blocks.Render(U"xyz\u00C4", Ink{}).Width(), 0);
}

TEST(TheDrawFonts, SpacingBytesHoldTheSpacingPlusOne) {
  struct SpacingCase {
    std::uint8_t stored;
    int columns;
  };
  for (const SpacingCase c : {SpacingCase{0, 0}, {1, 0}, {2, 1}, {0x29, 40}, {0xFF, 40}}) {
    const FontFile file = ReadFontFile(Joined({Signature(), FontRecord("S", kBlock, c.stored, kBlockLetters)}), "s.tdf");
    ASSERT_EQ(file.fonts.size(), 1u) << file.error;
    EXPECT_EQ(file.fonts[0]->Render(U"AA", Ink{}).Width(), 4 + c.columns) << int(c.stored);
  }
}

TEST(TheDrawFonts, WhatMayFollowTheLastFontIsAccepted) {
  const Bytes one = Joined({Signature(), FontRecord("One", kBlock, 1, kBlockLetters)});
  const Bytes two = FontRecord("Two", kBlock, 1, kBlockLetters);
  const Bytes sauce = {0x1A, 'S', 'A', 'U', 'C', 'E', '0', '0'};
  const Bytes endings[] = {Joined({one, {0x00}}), Joined({one, sauce}), Joined({one, {0x00}, sauce})};
  for (const Bytes& file : endings) {
    const FontFile read = ReadFontFile(file, "one.tdf");
    ASSERT_EQ(read.fonts.size(), 1u) << read.error;
  }
  // A stray 0 byte before the next font is passed over.
  const FontFile both = ReadFontFile(Joined({one, {0x00}, two}), "two.tdf");
  ASSERT_EQ(both.fonts.size(), 2u) << both.error;
  EXPECT_EQ(both.fonts[1]->Name(), "Two");
}

TEST(TheDrawFonts, AFileCutShortAnywhereInAFontIsRefused) {
  const Bytes whole = ThreeFontFile();
  const std::size_t lastFont = whole.size() - FontRecord("Colours", kColour, 1, kColourLetters).size();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // Cut between two fonts, a file is a shorter file; the last font is cut everywhere else.
    if (length == lastFont) continue;
    if (length < lastFont && length > Signature().size()) continue;
    const FontFile file = ReadFontFile(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)), "cut.tdf");
    EXPECT_TRUE(file.fonts.empty()) << "cut at " << length;
    EXPECT_FALSE(file.error.empty()) << "cut at " << length;
  }
}

TEST(TheDrawFonts, DamagedFontsAreRefused) {
  Bytes unknownType = Joined({Signature(), FontRecord("T", 3, 1, kBlockLetters)});
  Bytes offsetOutside = Joined({Signature(), FontRecord("O", kBlock, 1, kBlockLetters)});
  offsetOutside[20 + 25 + 2 * ('A' - '!')] = 0x40;  // past the font's 13 bytes of letters
  Bytes noMark = Joined({Signature(), FontRecord("M", kBlock, 1, kBlockLetters)});
  noMark[21] = 0x00;
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"an unknown font type", unknownType},
      {"an offset outside the letters", offsetOutside},
      {"a font without its mark", noMark},
      {"a colour cell without its attribute", Joined({Signature(), FontRecord("C", kColour, 1, {{'A', {1, 1, 'X'}}})})},
      {"a letter wider than the screen", Joined({Signature(), FontRecord("W", kBlock, 1, {{'A', {81, 1, 'X', 0}}})})},
      {"a letter taller than the screen",
       Joined({Signature(), FontRecord("H", kBlock, 1, {{'A', Joined({{1, 1}, Bytes(30, 0x0D), {0}})}})})},
      {"no fonts at all", Signature()},
      {"the wrong signature", Joined({Bytes{0x13, 'T', 'h', 'e', 'D', 'r', 'a', 'w'}, Bytes(20, 0)})},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_TRUE(TheDrawFont::ParseFile(c.file, error).empty()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace vorlay::test
