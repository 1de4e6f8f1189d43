// The coordinate cursor (Alt-U): a junction marker that shows its column and row, and
// places typed characters under itself.
#pragma once

#include <cstdint>

#include "core/editor.h"

namespace vorlay {

// Where the marker stands: column 1-80, row 1-25.
struct CoordinateMarker {
  std::int16_t column;
  std::int16_t row;
};

// Returns the key that ended it: Enter (characters kept) or Esc (all taken back), typed
// alone or ahead.
Key CoordinateCursor(Editor& ed);
// The box-drawing junction that fits the marker's place, drawn there, then the label.
void DrawJunction(Editor& ed, const CoordinateMarker& marker);
// The label "(cc,rr)" beside the marker, in one of the two rows that erasing restores.
void ShowCoordinates(Editor& ed, const CoordinateMarker& marker);

}  // namespace vorlay
