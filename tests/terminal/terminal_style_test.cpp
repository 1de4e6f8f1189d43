// PC attributes as terminal styles in the three palettes, and the choice of palette.
#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlay::test {
namespace {

std::string Describe(const CellStyle& s) {
  std::string text = "fg " + std::to_string(s.fg) + " bg " + std::to_string(s.bg);
  if (s.bold) text += " bold";
  if (s.blink) text += " blink";
  if (s.underline) text += " underline";
  if (s.reverse) text += " reverse";
  if (s.invisible) text += " invisible";
  return text;
}

struct StyleCase {
  Palette palette;
  std::uint8_t attr;
  const char* expected;
};

const StyleCase kStyleCases[] = {
    // PC colours 0-7 go to terminal colours 0,4,2,6,1,5,3,7; bright ones the same plus 8.
    {Palette::kSixteen, 0x07, "fg 7 bg 0"},
    {Palette::kSixteen, 0x01, "fg 4 bg 0"},
    {Palette::kSixteen, 0x04, "fg 1 bg 0"},
    {Palette::kSixteen, 0x03, "fg 6 bg 0"},
    {Palette::kSixteen, 0x06, "fg 3 bg 0"},
    {Palette::kSixteen, 0x0E, "fg 11 bg 0"},
    {Palette::kSixteen, 0x1E, "fg 11 bg 4"},
    {Palette::kSixteen, 0x4F, "fg 15 bg 1"},
    {Palette::kSixteen, 0x70, "fg 0 bg 7"},
    {Palette::kSixteen, 0x8C, "fg 9 bg 0 blink"},
    {Palette::kSixteen, 0xF9, "fg 12 bg 7 blink"},
    {Palette::kEight, 0x0E, "fg 3 bg 0 bold"},
    {Palette::kEight, 0x1E, "fg 3 bg 4 bold"},
    {Palette::kEight, 0x62, "fg 2 bg 3"},
    {Palette::kEight, 0x8C, "fg 1 bg 0 bold blink"},
    {Palette::kMonochrome, 0x07, "fg -1 bg -1"},
    {Palette::kMonochrome, 0x0F, "fg -1 bg -1 bold"},
    {Palette::kMonochrome, 0x01, "fg -1 bg -1 underline"},
    {Palette::kMonochrome, 0x09, "fg -1 bg -1 bold underline"},
    {Palette::kMonochrome, 0x70, "fg -1 bg -1 reverse"},
    {Palette::kMonochrome, 0xF0, "fg -1 bg -1 blink reverse"},
    {Palette::kMonochrome, 0x00, "fg -1 bg -1 invisible"},
    {Palette::kMonochrome, 0x80, "fg -1 bg -1 invisible"},
    {Palette::kMonochrome, 0x87, "fg -1 bg -1 blink"},
    {Palette::kMonochrome, 0x1E, "fg -1 bg -1 bold"},
    {Palette::kMonochrome, 0x11, "fg -1 bg -1"},
};

TEST(TerminalStyle, ShowsAttributesInEachPalette) {
  for (const StyleCase& c : kStyleCases) {
    EXPECT_EQ(Describe(StyleForAttr(c.attr, c.palette)), c.expected)
        << "attribute " << std::hex << int{c.attr} << " in palette " << static_cast<int>(c.palette);
  }
}

TEST(TerminalStyle, ChoosesThePaletteTheTerminalCanShow) {
  EXPECT_EQ(ChoosePalette(false, 256), Palette::kSixteen);
  EXPECT_EQ(ChoosePalette(false, 16), Palette::kSixteen);
  EXPECT_EQ(ChoosePalette(false, 8), Palette::kEight);
  EXPECT_EQ(ChoosePalette(false, 2), Palette::kMonochrome);
  EXPECT_EQ(ChoosePalette(false, -1), Palette::kMonochrome);
  EXPECT_EQ(ChoosePalette(true, 256), Palette::kMonochrome);
}

}  // namespace
}  // namespace vorlay::test
