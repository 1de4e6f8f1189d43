// PC attributes as terminal styles in each palette, with bit 7 as blink or as iCE colours'
// bright background, and the choice of palette from what the terminal says of itself.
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
  bool ice = false;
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
    // Direct and 256 colours use the 16 slots; what each slot sends is theirs.
    {Palette::kVga, 0x1E, "fg 11 bg 4"},
    {Palette::k256, 0x8C, "fg 9 bg 0 blink"},
    // iCE colours: bit 7 is the background's bright bit, never blink.
    {Palette::kSixteen, 0x8C, "fg 9 bg 8", true},
    {Palette::kVga, 0xF9, "fg 12 bg 15", true},
    {Palette::kSixteen, 0x9E, "fg 11 bg 12", true},
    {Palette::kSixteen, 0x1E, "fg 11 bg 4", true},
    {Palette::kEight, 0xC9, "fg 4 bg 1 bold", true},  // no bright background to show
    {Palette::kMonochrome, 0xF0, "fg -1 bg -1 reverse", true},
    {Palette::kMonochrome, 0x87, "fg -1 bg -1", true},
};

TEST(TerminalStyle, ShowsAttributesInEachPalette) {
  for (const StyleCase& c : kStyleCases) {
    EXPECT_EQ(Describe(StyleForAttr(c.attr, c.palette, c.ice)), c.expected)
        << "attribute " << std::hex << int{c.attr} << " in palette " << static_cast<int>(c.palette)
        << (c.ice ? " with iCE colours" : "");
  }
}

TEST(TerminalStyle, ChoosesThePaletteTheTerminalCanShow) {
  const struct {
    ColourFacts facts;
    Palette palette;
  } cases[] = {
      {{"truecolor", 256, false}, Palette::kVga},
      {{"24bit", 8, false}, Palette::kVga},
      {{"", 256, true}, Palette::kVga},
      {{"", 16777216, true}, Palette::kVga},
      {{"truecolor", 2, false}, Palette::kMonochrome},  // a COLORTERM left over from elsewhere
      {{"yes", 256, false}, Palette::k256},
      {{"", 256, false}, Palette::k256},
      {{"", 88, false}, Palette::kSixteen},
      {{"", 16, false}, Palette::kSixteen},
      {{"", 8, false}, Palette::kEight},
      {{"", 0, false}, Palette::kMonochrome},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChoosePalette(c.facts), c.palette)
        << "COLORTERM " << c.facts.colorTerm << ", " << c.facts.colours << " colours" << (c.facts.directColour ? ", RGB" : "");
  }
}

}  // namespace
}  // namespace vorlay::test
