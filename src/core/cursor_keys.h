// Cursor movement by key over the whole screen, the same in the edit loop, block marking,
// paint mode and the coordinate cursor: an arrow steps one cell, wrapping within its row
// or column (never into the next); Home, PgUp, End and PgDn go to the four corners. Also
// the wrapping step of cursors that move within a window of their own.
#pragma once

#include <cstdint>

#include "core/editor.h"

namespace vorlay {

// What a scan code did to the cursor: paint mode paints after an arrow only.
enum class CursorKey { kNone, kArrow, kJump };

// Moves the place (x, y) for an arrow or a corner key (a jump); any other scan code is
// kNone and leaves it where it is.
CursorKey MovePlaceByKey(std::uint8_t scanCode, int& x, int& y);

// Moves the console cursor for an arrow, a corner key, or Ctrl-Left and Ctrl-Right, which
// jump over a run of equal cells.
CursorKey MoveCursorByKey(Editor& ed, std::uint8_t scanCode);

// One step of the console cursor, wrapping within the row or column.
void StepCursor(Editor& ed, int dx, int dy);

// One step within [low, high], wrapping from one end to the other: the character chart and
// the colour panels move their cursors over their own cells with it.
int WrapStep(int value, int step, int low, int high);

}  // namespace vorlay
