// What the command line asks of the terminal front end: the palette (--palette, --mono),
// glyphs for a terminal that does not decode UTF-8 (--ascii), whether the mouse is read
// (--no-mouse and --classic say no) and whether a locale that is not UTF-8 gets the
// start-up line naming --ascii (--classic, which shows the design alone, says no).
#pragma once

#include <optional>

#include "terminal/terminal_style.h"

namespace vorlay {

struct TerminalOptions {
  std::optional<Palette> palette;  // none: as the terminal says (DetectPalette)
  bool ascii = false;
  bool mouse = true;
  bool glyphHint = true;
};

}  // namespace vorlay
