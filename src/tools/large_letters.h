// Large-letter mode (Alt-L): 8x8 letters from the built-in font in a grid of 30 cells.
#pragma once

#include <cstdint>

#include "cells/font8x8.h"
#include "core/editor.h"

namespace vorlay {

// Where the marker stands: the offsets of its letter cell's top-left corner (columns 0-72
// and rows 0-16, in steps of 8), and whether letters get a shadow (Ctrl-S).
struct LetterGrid {
  int col = 0;
  int row = 0;
  bool shadow = false;
};

// Returns the typed Enter (letters kept) or Esc (all taken back) that ended it.
Key LargeLetterMode(Editor& ed);
LetterGrid BeginLargeLetters(Editor& ed);
void PlaceLargeLetter(Editor& ed, LetterGrid& grid, std::uint8_t code);
void DrawLargeGlyph(Editor& ed, const LetterGrid& grid, const Glyph8x8& glyph, std::uint8_t pixelChar,
                    bool isShadow);
void LargeBackspace(Editor& ed, LetterGrid& grid);
void LargeLeft(Editor& ed, LetterGrid& grid);
void LargeRight(Editor& ed, LetterGrid& grid);

}  // namespace vorlay
