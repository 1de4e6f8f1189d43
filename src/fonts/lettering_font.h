// A font for lettering at the cursor: FIGlet and toilet fonts, and the fonts of a TheDraw
// font file. Fonts are read from bytes (see font_file.h) and only ever draw into the grid
// they return, so nothing a font file holds can reach beyond it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fonts/cell_grid.h"

namespace vorlay::fonts {

// How lettering is drawn: the attribute of fonts without colours of their own, and for
// TheDraw outline fonts the outline style (0 is the first; see StyleCount()).
struct Ink {
  std::uint8_t attr = 0x07;
  int outlineStyle = 0;
};

class LetteringFont {
 public:
  virtual ~LetteringFont() = default;

  // The name to list the font by, as CP437 codes.
  virtual const std::string& Name() const = 0;
  // Rows from one line of lettering to the next.
  virtual int Height() const = 0;
  // How many outline styles the font can be drawn in (1 for all but TheDraw outline fonts).
  virtual int StyleCount() const { return 1; }
  // `text` laid out as one line of lettering, the first letter's top-left at (0, 0). The
  // grid is as wide as the line advances: placing the text one letter longer tells how far
  // that letter goes, and taking the last letter off is laying out the shorter text.
  // Characters the font lacks add no letter.
  virtual CellGrid Render(std::u32string_view text, const Ink& ink) const = 0;
};

}  // namespace vorlay::fonts
