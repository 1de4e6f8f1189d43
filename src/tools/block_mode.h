// Block mode (F10): mark a rectangle, then move, copy, clear, recolour or frame it.
#pragma once

#include "core/editor.h"

namespace vorlay {

// Returns the key that ended it: the last one its action read, or the marking key.
Key BlockMode(Editor& ed);
// Block mode with its corner at (x1, y1) and the cursor where it stands, as a drag of the
// pointer from the one to the other starts it.
Key BlockModeFrom(Editor& ed, int x1, int y1);

enum class BlockMove { kMove, kCopy };
// The block from (x1, y1) to the cursor goes with the arrows until Enter or Esc (all back
// as it was), which it returns; a move empties its old place, a copy leaves it standing.
Key MoveBlock(Editor& ed, int x1, int y1, BlockMove how);
// Blanks the block from (x1, y1) to the cursor in currentAttr.
void ClearBlock(Editor& ed, int x1, int y1);

}  // namespace vorlay
