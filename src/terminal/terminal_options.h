// What the command line asks of the terminal front end: the palette (--palette, --mono),
// glyphs for a terminal that does not decode UTF-8 (--ascii), and whether the mouse is
// read (--no-mouse and --classic say no).
#pragma once

#include <optional>

#include "terminal/terminal_style.h"

namespace vorlay {

struct TerminalOptions {
  std::optional<Palette> palette;  // none: as the terminal says (DetectPalette)
  bool ascii = false;
  bool mouse = true;
};

}  // namespace vorlay
