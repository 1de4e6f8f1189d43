// PC attributes to terminal styles. Attribute bits: 0-3 foreground (3 is bright),
// 4-6 background, 7 blink.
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

Palette ChoosePalette(bool monoMode, int colours) {
  if (monoMode) return Palette::kMonochrome;
  if (colours >= 16) return Palette::kSixteen;
  if (colours >= 8) return Palette::kEight;
  return Palette::kMonochrome;
}

int TerminalColour(int pcColour) { return kTerminalOfPc[pcColour & 7] + (pcColour & 8); }

CellStyle StyleForAttr(std::uint8_t attr, Palette palette) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  const bool blink = (attr & 0x80) != 0;
  if (palette == Palette::kMonochrome) return MonochromeStyle(fg & 7, bg, (fg & 8) != 0, blink);
  CellStyle style;
  style.blink = blink;
  style.bg = TerminalColour(bg);
  if (palette == Palette::kSixteen) {
    style.fg = TerminalColour(fg);
  } else {
    style.fg = TerminalColour(fg & 7);
    style.bold = (fg & 8) != 0;
  }
  return style;
}

}  // namespace vorlay
