// Lettering onto the screen: the cells a font drew, each where it falls, cut to a box of
// the screen so that no letter reaches beyond it.
#pragma once

#include "cells/video.h"
#include "core/editor.h"
#include "fonts/cell_grid.h"

namespace vorlay {

// Columns left..right and rows top..bottom, inclusive.
struct CellBox {
  int left, top, right, bottom;
};
inline constexpr CellBox kWholeScreen{1, 1, kScreenColumns, kScreenRows};

// The cells of `grid` that are not transparent, its top-left cell at (x, y); the screen
// beneath shows through the rest, and nothing outside `box` is written.
void PutLetterCells(Editor& ed, const fonts::CellGrid& grid, int x, int y, const CellBox& box);

}  // namespace vorlay
