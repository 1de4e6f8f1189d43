// Every cell byte drawn on a pseudo-terminal of our own and read back through libvterm:
// all 256 codes must arrive as their CP437 glyphs (no byte ever as a control code), in
// the colours or monochrome looks of the palette the terminal allows. A blank is judged
// by what it shows: its background (the terminal may draw it by erasing).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cells/cp437.h"
#include "support/pty_program.h"
#include "support/screen_fixture.h"

namespace vorlay::e2e {
namespace {

constexpr std::array<int, 8> kTerminalOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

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
  bool mono;
  ScreenCell (*expected)(std::uint8_t code, std::uint8_t attr);
};

class EveryGlyph : public testing::TestWithParam<Palette> {};

TEST_P(EveryGlyph, ArrivesAsItsGlyphInItsLook) {
  const Palette& palette = GetParam();
  TempDir dir;
  dir.Write("all.vor", ScreenRecord([](int x, int y) { return std::make_pair(CodeAt(x, y), AttrAt(x, y)); }));
  PtyOptions options;
  options.argv = {VORLAY_BINARY};
  if (palette.mono) options.argv.push_back("--mono");
  options.argv.insert(options.argv.end(), {"all.vor", "1"});
  options.directory = dir.Path();
  options.term = palette.term;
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

INSTANTIATE_TEST_SUITE_P(Palettes, EveryGlyph,
                         testing::Values(Palette{"SixteenColours", "xterm-256color", false, Sixteen},
                                         Palette{"EightColours", "xterm", false, Eight},
                                         Palette{"Monochrome", "xterm-256color", true, Monochrome}),
                         [](const testing::TestParamInfo<Palette>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vorlay::e2e
