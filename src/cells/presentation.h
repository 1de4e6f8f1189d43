// What a front end shows besides the 80x25 cells: an information row below the design
// (row 26, never part of it and never stored) and a rectangle of the design drawn
// highlighted. The editor fills it before each key read; neither changes a cell, so what
// is stored or read back is the cell buffer alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cells/video.h"

namespace vorlay {

// Two inclusive corners, 1-based.
struct CellRect {
  int x1, y1, x2, y2;
  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

// One row of cells in the screen's layout: a character byte, then its attribute byte.
using CellRow = std::array<std::uint8_t, kScreenColumns * 2>;

struct Presentation {
  // Shown as row 26 by a front end that has that row; none in the classic look.
  std::optional<CellRow> infoRow;
  // Shown in reverse video over the cells' own colours.
  std::optional<CellRect> highlight;
  // Where there is no row 26, the information row shown over the design's bottom row
  // instead, as a passing hint is; the design's own row comes back with the next frame
  // that has it not.
  bool infoRowOverBottom = false;
};

}  // namespace vorlay
