// What every font fuzz target checks of a font it could read: lettering of a few texts
// stays within the bounds the readers promise, in every outline style, and draws the
// attribute asked for wherever the font has no colours of its own.
#pragma once

#include <cstdlib>
#include <string>

#include "fonts/lettering_font.h"

namespace vorlay::fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

inline void CheckLettering(const fonts::LetteringFont& font, const std::u32string& text, bool ownColours) {
  Check(font.Height() >= 1 && font.Height() <= 255);
  Check(font.StyleCount() >= 1);
  for (int style : {0, font.StyleCount() - 1, font.StyleCount()}) {
    const fonts::Ink ink{0x5A, style};
    const fonts::CellGrid grid = font.Render(text, ink);
    Check(grid.Height() >= font.Height() && grid.Height() <= 255);
    // No letter is wider than 4096 columns, no TheDraw spacing more than 40.
    Check(grid.Width() >= 0 && static_cast<std::size_t>(grid.Width()) <= text.size() * (4096 + 40));
    for (int y = 0; y < grid.Height() && !ownColours; ++y) {
      for (int x = 0; x < grid.Width(); ++x) Check(grid.At(x, y).transparent || grid.At(x, y).attr == ink.attr);
    }
  }
}

}  // namespace vorlay::fuzz
