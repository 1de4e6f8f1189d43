// How a PC attribute byte shows on a terminal: colour slots and character attributes for a
// terminal of 16 colours (or 256, or direct colour, whose slots send the VGA's colours), of
// 8 (bright shown as bold), or on the monochrome adapter's rules; attribute bit 7 as blink
// or, with iCE colours, as a bright background. Pure data; the frame writer turns a style
// into terminal bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorlay {

// What the terminal is told a colour is: the VGA's own as red, green and blue (direct
// colour), the nearest of the fixed entries 16-255, the terminal's 16 or 8 palette colours
// (whose real colours are the user's theme), or no colour at all.
enum class Palette { kVga, k256, kSixteen, kEight, kMonochrome };

// What the environment and terminfo say of a terminal's colours.
struct ColourFacts {
  std::string_view colorTerm;  // $COLORTERM
  int colours = 0;             // terminfo's colors; 0 when unknown
  bool directColour = false;   // terminfo's RGB
};

// Direct colour where COLORTERM is truecolor or 24bit or terminfo says RGB, on a terminal of
// at least 8 colours; else 256, 16 or 8 colours as terminfo counts them; else monochrome.
Palette ChoosePalette(const ColourFacts& facts);

struct CellStyle {
  int fg = -1;  // colour slot in the terminal's order; -1 is the terminal's own colour
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool invisible = false;  // drawn as a blank whatever the character
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Terminal colour slot of PC colour 0-15 (the PC orders blue and red the other way); the
// same swap takes a slot back to its PC colour.
int TerminalColour(int pcColour);

// `ice`: bit 7 is a bright background, where the palette has bright backgrounds.
CellStyle StyleForAttr(std::uint8_t attr, Palette palette, bool ice = false);

}  // namespace vorlay
