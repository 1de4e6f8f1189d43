// Every cell byte drawn on a pseudo-terminal of our own and read back through libvterm:
// all 256 codes must arrive as their CP437 glyphs (no byte ever as a control code), in
// the colours or monochrome looks of the palette the terminal allows: the VGA's exact
// colours where it has direct colour, the nearest fixed ones of 256, its own 16 or 8. A
// blank is judged by what it shows: its background (the terminal may draw it by erasing).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cells/cp437.h"
#include "cells/vga_palette.h"
#include "support/pty_program.h"
#include "support/screen_fixture.h"
#include "terminal/ascii_glyphs.h"
#include "terminal/palette_colours.h"

namespace vorlay::e2e {
namespace {

constexpr std::array<int, 8> kTerminalOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

int Vga(int pc) {
  const Rgb& c = kVgaPalette[static_cast<std::size_t>(pc)];
  return DirectColour(c.r, c.g, c.b);
}

int Fixed(int pc) { return NearestFixedColour(kVgaPalette[static_cast<std::size_t>(pc)]); }

// Every code appears in several attributes: the code runs 0-255 along the screen and
// the attribute steps by 7, so blink, bright and every background are all met.
std::uint8_t CodeAt(int x, int y) { return static_cast<std::uint8_t>((y - 1) * 80 + x - 1); }
std::uint8_t AttrAt(int x, int y) { return static_cast<std::uint8_t>(((y - 1) * 80 + x - 1) * 7 + 3); }

ScreenCell Sixteen(std::uint8_t code, std::uint8_t attr) {
  ScreenCell cell;
  cell.ch = Cp437Glyph(code);
  cell.fg = kTerminalOfPc[attr & 7] + (attr & 8);
  cell.bg = kTerminalOfPc[(attr >> 4) & 7];
  cell.blink = (attr & 0x80) != 0;
  return cell;
}

// The colours by PC number, as a palette of 256 or direct colour sends them.
ScreenCell Colours(std::uint8_t code, std::uint8_t attr, int (*colour)(int pc), bool ice) {
  ScreenCell cell;
  cell.ch = Cp437Glyph(code);
  cell.fg = colour(attr & 0x0F);
  cell.bg = colour(ice ? attr >> 4 : (attr >> 4) & 7);
  cell.blink = !ice && (attr & 0x80) != 0;
  return cell;
}

ScreenCell Direct(std::uint8_t code, std::uint8_t attr) { return Colours(code, attr, Vga, false); }
ScreenCell DirectIce(std::uint8_t code, std::uint8_t attr) { return Colours(code, attr, Vga, true); }
ScreenCell TwoFiftySix(std::uint8_t code, std::uint8_t attr) { return Colours(code, attr, Fixed, false); }

// What the VT100's graphic set draws for the characters xterm's acsc offers, as libvterm
// has it (≤ and ≥ slanted).
char32_t Vt100Graphic(char ch) {
  constexpr std::u32string_view kFrom60 = U"◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│⩽⩾π≠£·";
  return ch >= 0x60 && ch <= 0x7E ? kFrom60[static_cast<std::size_t>(ch - 0x60)] : U'?';
}

// --ascii on xterm: line drawing through its graphic set where acsc has the character,
// the ASCII look-alike elsewhere; in 16 colours.
ScreenCell Ascii(std::uint8_t code, std::uint8_t attr) {
  ScreenCell cell = Sixteen(code, attr);
  const std::optional<char> drawing = LineDrawingOf(code);
  const bool offered = drawing && *drawing >= 0x60 && *drawing != 'h';
  cell.ch = offered ? Vt100Graphic(*drawing) : static_cast<char32_t>(AsciiStandIn(code));
  return cell;
}

ScreenCell Eight(std::uint8_t code, std::uint8_t attr) {
  ScreenCell cell = Sixteen(code, attr);
  cell.fg &= 7;
  cell.bold = (attr & 8) != 0;
  return cell;
}

ScreenCell Monochrome(std::uint8_t code, std::uint8_t attr) {
  const int fg = attr & 7;
  const int bg = (attr >> 4) & 7;
  ScreenCell cell;
  if (fg == 0 && bg == 0) return cell;  // invisible: a blank
  cell.ch = Cp437Glyph(code);
  cell.bold = (attr & 8) != 0;
  cell.blink = (attr & 0x80) != 0;
  cell.underline = fg == 1 && bg == 0;
  cell.reverse = fg == 0 && bg == 7;
  return cell;
}

std::string Describe(const ScreenCell& c) {
  std::string text = "U+" + std::to_string(static_cast<unsigned>(c.ch)) + " fg " + std::to_string(c.fg) +
                     " bg " + std::to_string(c.bg);
  if (c.bold) text += " bold";
  if (c.blink) text += " blink";
  if (c.underline) text += " underline";
  if (c.reverse) text += " reverse";
  return text;
}

struct Palette {
  const char* name;
  const char* term;
  std::vector<std::string> options;
  std::vector<std::string> env;
  ScreenCell (*expected)(std::uint8_t code, std::uint8_t attr);
};

class EveryGlyph : public testing::TestWithParam<Palette> {};

TEST_P(EveryGlyph, ArrivesAsItsGlyphInItsLook) {
  const Palette& palette = GetParam();
  TempDir dir;
  dir.Write("all.vor", ScreenRecord([](int x, int y) { return std::make_pair(CodeAt(x, y), AttrAt(x, y)); }));
  PtyOptions options;
  options.argv = {VORLAY_BINARY};
  options.argv.insert(options.argv.end(), palette.options.begin(), palette.options.end());
  options.argv.insert(options.argv.end(), {"all.vor", "1"});
  options.directory = dir.Path();
  options.term = palette.term;
  options.env = palette.env;
  PtyProgram program(options);
  const auto& screen = program.Screen();
  ASSERT_TRUE(program.ReadUntil([&] {
    return screen.Cursor() == std::make_pair(40, 13) &&
           LookAlike(screen.Cell(80, 25), palette.expected(CodeAt(80, 25), AttrAt(80, 25)));
  })) << "the screen never showed completely";

  int wrong = 0;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const ScreenCell want = palette.expected(CodeAt(x, y), AttrAt(x, y));
      const ScreenCell got = screen.Cell(x, y);
      if (LookAlike(got, want)) continue;
      if (++wrong <= 10) {
        ADD_FAILURE() << "cell (" << x << "," << y << ") code " << int{CodeAt(x, y)} << " attr " << std::hex
                      << int{AttrAt(x, y)} << std::dec << ": want " << Describe(want) << ", got " << Describe(got);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "cells drawn wrongly";

  // Control bytes a terminal acts on silently (BEL, SO/SI, form feed...) never leave the
  // program; only the cursor movers BS, HT, LF, CR and ESC for sequences do.
  for (unsigned char byte : program.Output()) {
    const bool allowed = byte >= 0x20 || byte == '\b' || byte == '\t' || byte == '\n' || byte == '\r' || byte == 0x1B;
    EXPECT_TRUE(allowed) << "control byte " << int{byte} << " in the output";
    if (!allowed) break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, EveryGlyph,
    testing::Values(Palette{"DirectColour", "xterm-256color", {}, {"COLORTERM=truecolor"}, Direct},
                    Palette{"DirectColourIce", "xterm-256color", {"--ice"}, {"COLORTERM=24bit"}, DirectIce},
                    Palette{"TwoFiftySixColours", "xterm-256color", {}, {}, TwoFiftySix},
                    Palette{"SixteenColours", "xterm-256color", {"--palette", "16"}, {}, Sixteen},
                    Palette{"EightColours", "xterm", {}, {}, Eight},
                    Palette{"Monochrome", "xterm-256color", {"--mono"}, {}, Monochrome},
                    Palette{"AsciiInTheCLocale", "xterm-256color", {"--ascii", "--palette", "16"}, {"LANG=C"},
                            Ascii}),
                         [](const testing::TestParamInfo<Palette>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vorlay::e2e
