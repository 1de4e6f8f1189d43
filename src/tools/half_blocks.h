// The half-block brush's pixels: a cell is two pixels, its upper and lower half, drawn with
// the characters 223 (upper half block), 220 (lower half block), 219 (full block) and the
// blank, in the cell's foreground and background. Any other character reads as two pixels
// of its background. Pure: a cell and a pixel in, a cell out.
#pragma once

#include <cstdint>

namespace vorlay {

inline constexpr int kPixelRows = 50;  // two to a row of cells

inline constexpr std::uint8_t kUpperHalfBlock = 223;
inline constexpr std::uint8_t kLowerHalfBlock = 220;
inline constexpr std::uint8_t kFullBlock = 219;

struct CellBytePair {
  std::uint8_t code;
  std::uint8_t attr;
  friend bool operator==(const CellBytePair&, const CellBytePair&) = default;
};

// The colours (0-15) of a cell's two pixels. `ice`: bit 7 is the background's bright bit.
struct Halves {
  int upper;
  int lower;
};
Halves HalvesOf(CellBytePair cell, bool ice);

// `cell` with its upper (or lower) pixel in `colour` and the other as it was. The painted
// pixel is the foreground where the other can be the background; a cell whose two pixels
// end alike is a blank where that colour is its background already, else a full block. Only
// the foreground and the background change. A background can only be bright with iCE
// colours: two bright halves without them keep the other half's colour less its bright bit.
CellBytePair PaintHalf(CellBytePair cell, bool upper, int colour, bool ice);

}  // namespace vorlay
