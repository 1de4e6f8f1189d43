// Large letters from the program's own 8x8 font table, and the cells tmux shows.
#include "support/large_letter.h"

#include "cells/font8x8.h"

namespace vorlay::e2e {

std::string LargeLetter(char letter, bool shadow) {
  const Glyph8x8 glyph = FontGlyph8x8(static_cast<std::uint8_t>(letter));
  auto lit = [&](int dx, int dy) { return dx >= 0 && dy >= 0 && (glyph[dy] & (0x80 >> dx)) != 0; };
  std::string rows;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) rows += lit(dx, dy) ? "▓" : shadow && lit(dx - 1, dy - 1) ? "░" : " ";
    rows += "\n";
  }
  return rows;
}

std::string LetterCell(TmuxSession& term, int x, int y) {
  const auto cells = term.Cells();
  std::string rows;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) rows += cells.at(y + dy - 1).at(x + dx - 1).glyph;
    rows += "\n";
  }
  return rows;
}

}  // namespace vorlay::e2e
