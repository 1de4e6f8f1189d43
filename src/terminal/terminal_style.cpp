// PC attributes to terminal styles. Attribute bits: 0-3 foreground (3 is bright),
// 4-6 background, 7 blink (or, with iCE colours, the background's bright bit).
#include "terminal/terminal_style.h"

#include <array>

namespace vorlay {

namespace {

constexpr std::array<int, 8> kTerminalOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// The monochrome adapter knows only these looks: underline (1 on 0), reverse (0 on 7)
// and invisible (0 on 0); every other pair shows as normal text.
CellStyle MonochromeStyle(int fg, int bg, bool bright, bool blink) {
  CellStyle style;
  if (fg == 0 && bg == 0) {
    style.invisible = true;
    return style;
  }
  style.bold = bright;
  style.blink = blink;
  style.underline = fg == 1 && bg == 0;
  style.reverse = fg == 0 && bg == 7;
  return style;
}

}  // namespace

Palette ChoosePalette(const ColourFacts& facts) {
  if (facts.colours < 8) return Palette::kMonochrome;
  const bool direct = facts.colorTerm == "truecolor" || facts.colorTerm == "24bit" || facts.directColour;
  if (direct) return Palette::kVga;
  if (facts.colours >= 256) return Palette::k256;
  if (facts.colours >= 16) return Palette::kSixteen;
  return Palette::kEight;
}

int TerminalColour(int pcColour) { return kTerminalOfPc[pcColour & 7] + (pcColour & 8); }

CellStyle StyleForAttr(std::uint8_t attr, Palette palette, bool ice) {
  const int fg = attr & 0x0F;
  const bool bit7 = (attr & 0x80) != 0;
  const bool blink = bit7 && !ice;
  const int bg = ((attr >> 4) & 0x07) + (bit7 && ice ? 8 : 0);
  if (palette == Palette::kMonochrome) return MonochromeStyle(fg & 7, bg & 7, (fg & 8) != 0, blink);
  CellStyle style;
  style.blink = blink;
  if (palette == Palette::kEight) {
    // Bright shows as bold; a bright background has nothing to show it by.
    style.fg = TerminalColour(fg & 7);
    style.bold = (fg & 8) != 0;
    style.bg = TerminalColour(bg & 7);
  } else {
    style.fg = TerminalColour(fg);
    style.bg = TerminalColour(bg);
  }
  return style;
}

}  // namespace vorlay
