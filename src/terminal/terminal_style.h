// How a PC attribute byte shows on a terminal: colour indices and character attributes
// for a terminal of 16 colours, of 8 (bright shown as bold), or on the monochrome
// adapter's rules. Pure data; the renderer turns a style into terminal library calls.
#pragma once

#include <cstdint>

namespace vorlay {

enum class Palette { kSixteen, kEight, kMonochrome };

// The palette for a terminal: monochrome in text mode 7 or with fewer than 8 colours.
Palette ChoosePalette(bool monoMode, int colours);

struct CellStyle {
  int fg = -1;  // terminal colour index; -1 is the terminal's own colour (monochrome)
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool invisible = false;  // drawn as a blank whatever the character
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Terminal colour index of PC colour 0-15 (the PC orders blue and red the other way).
int TerminalColour(int pcColour);

CellStyle StyleForAttr(std::uint8_t attr, Palette palette);

}  // namespace vorlay
