// Large letters as a terminal shows them, for checks of the large-letter mode: the 8x8
// glyphs of a letter cell, one line of eight glyphs per row.
#pragma once

#include <string>

#include "support/tmux_session.h"

namespace vorlay::e2e {

// A letter drawn on a blank cell: dark shade where the font's pixel is lit and, with the
// shadow, light shade where only the pixel up and to the left is lit.
std::string LargeLetter(char letter, bool shadow);

// The glyphs of the 8x8 cells whose top-left cell is (x, y).
std::string LetterCell(TmuxSession& term, int x, int y);

}  // namespace vorlay::e2e
