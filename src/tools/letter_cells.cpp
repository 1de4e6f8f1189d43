// Lettering onto the screen.
#include "tools/letter_cells.h"

#include <algorithm>
#include <string>

namespace vorlay {

void PutLetterCells(Editor& ed, const fonts::CellGrid& grid, int x, int y, const CellBox& box) {
  // Only the part of the grid inside the box is visited, however large the grid.
  const int firstColumn = std::max(0, box.left - x);
  const int lastColumn = std::min(grid.Width() - 1, box.right - x);
  const int firstRow = std::max(0, box.top - y);
  const int lastRow = std::min(grid.Height() - 1, box.bottom - y);
  for (int gy = firstRow; gy <= lastRow; ++gy) {
    for (int gx = firstColumn; gx <= lastColumn; ++gx) {
      const fonts::LetterCell cell = grid.At(gx, gy);
      if (cell.transparent) continue;
      ed.screen.WriteAt(Compass::kEast, std::string(1, static_cast<char>(cell.ch)), x + gx, y + gy,
                        cell.attr);
    }
  }
}

}  // namespace vorlay
