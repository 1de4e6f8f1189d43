// Large-letter mode (Alt-L): 8x8 letters from the built-in font in a grid of 30 cells.
#pragma once

#include <cstdint>

#include "core/editor.h"

namespace vorlay {

void LargeLetterMode(Editor& ed);
void BeginLargeLetters(Editor& ed);
void PlaceLargeLetter(Editor& ed);
void DrawLargeGlyph(Editor& ed, int cellCol, int cellRow, std::uint8_t pixelChar, bool isShadow);
void LargeBackspace(Editor& ed);
void LargeLeft(Editor& ed);
void LargeRight(Editor& ed);

}  // namespace vorlay
