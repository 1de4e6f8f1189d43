// The grid of lettering cells.
#include "fonts/cell_grid.h"

#include <algorithm>
#include <cstddef>

namespace vorlay::fonts {

// Keeps the lettering in one vector, row after row; sizes are clamped to 0 first, as a negative
// one cast to size_t would become huge.
CellGrid::CellGrid(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

LetterCell CellGrid::At(int x, int y) const {
  if (!Inside(x, y)) return {};
  // In a grid 10 wide, (3, 2) is cell 2 * 10 + 3 = 23.
  return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)];
}

void CellGrid::Put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
  if (!Inside(x, y)) return;
  // The false makes even a drawn blank opaque, as Render needs for hardblanks.
  cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x)] = {ch, attr, false};
}

}  // namespace vorlay::fonts
