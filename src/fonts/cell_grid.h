// What a font draws: a rectangle of cells, each a CP437 character in an attribute, or
// transparent where the lettering has nothing and the screen beneath shows through.
#pragma once

#include <cstdint>
#include <vector>

namespace vorlay::fonts {

struct LetterCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0;
  bool transparent = true;

  friend bool operator==(const LetterCell&, const LetterCell&) = default;
};

// Columns and rows count from 0, the top-left cell of the lettering.
class CellGrid {
 public:
  CellGrid() = default;
  // An all-transparent grid; negative sizes give an empty one.
  CellGrid(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Outside the grid every cell is transparent.
  LetterCell At(int x, int y) const;
  // Draws `ch` in `attr`; a position outside the grid is ignored, so nothing lands beyond it.
  void Put(int x, int y, std::uint8_t ch, std::uint8_t attr);

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<LetterCell> cells_;
};

}  // namespace vorlay::fonts
