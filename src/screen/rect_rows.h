// The row walk shared by the rectangle copies and MoveRect: rows y1 to y2 top to bottom,
// each row one block of cells from column x1 to x2, landing at (destX, destY) onwards.
// Offsets follow the address rule, so a block that passes column 80 runs into the next row.
#pragma once

#include "cells/video.h"

namespace vorlay {

// Calls copyRow(fromOffset, toOffset, byteCount) once per row of the rectangle.
template <typename CopyRow>
void ForEachRectRow(int x1, int y1, int x2, int y2, int destX, int destY, CopyRow copyRow) {
  const int byteCount = (x2 - x1 + 1) * 2;
  if (byteCount <= 0) return;
  for (int row = y1; row <= y2; ++row) {
    copyRow(CellOffset(x1, row), CellOffset(destX, destY + row - y1), byteCount);
  }
}

}  // namespace vorlay
