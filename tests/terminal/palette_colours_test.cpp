// The colour strings each palette sends: the fixed 256-colour entry nearest each VGA colour
// (never one of the themeable 0-15), the VGA colour itself as 24-bit, and the terminal's own
// strings for 16 colours.
#include "terminal/palette_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/xterm_caps.h"

namespace vorlay::test {
namespace {

// By PC colour: black, blue, green, cyan, red, magenta, brown, light grey, then the bright ones.
constexpr std::array<int, 16> kNearest = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

TEST(PaletteColours, EachVgaColourGoesToTheNearestFixedEntry) {
  for (std::size_t pc = 0; pc < kNearest.size(); ++pc) {
    EXPECT_EQ(NearestFixedColour(kVgaPalette[pc]), kNearest[pc]) << "PC colour " << pc;
  }
  EXPECT_EQ(NearestFixedColour({8, 8, 8}), 232) << "the grey ramp's first entry";
  EXPECT_EQ(NearestFixedColour({0xEE, 0xEE, 0xEE}), 255) << "and its last";
}

TEST(PaletteColours, TheSlotsSendThePalettesColours) {
  const TerminalCaps xterm = XtermCaps();
  // Slot 1 is the terminal's red, PC colour 4 (AA0000); slot 14 its bright cyan, PC 11 (55FFFF).
  const struct {
    Palette palette;
    std::string red, brightCyanBackground;
  } cases[] = {
      {Palette::kVga, "\x1b[38;2;170;0;0m", "\x1b[48;2;85;255;255m"},
      {Palette::k256, "\x1b[38;5;124m", "\x1b[48;5;87m"},
      {Palette::kSixteen, xterm.foreground[1], xterm.background[14]},
      {Palette::kEight, xterm.foreground[1], xterm.background[14]},
  };
  for (const auto& c : cases) {
    const TerminalCaps caps = WithPaletteColours(xterm, c.palette);
    EXPECT_EQ(caps.foreground[1], c.red) << static_cast<int>(c.palette);
    EXPECT_EQ(caps.background[14], c.brightCyanBackground) << static_cast<int>(c.palette);
  }
}

}  // namespace
}  // namespace vorlay::test
