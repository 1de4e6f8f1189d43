// Cursor movement by key over the whole screen.
#include "core/cursor_keys.h"

#include <array>

#include "cells/keys.h"

namespace vorlay {

namespace {

// An arrow's step, or the corner a jump goes to.
struct PlaceKey {
  std::uint8_t scanCode;
  CursorKey kind;
  int x;
  int y;
};

constexpr std::array kPlaceKeys = {
    PlaceKey{scan::kLeft, CursorKey::kArrow, -1, 0},
    PlaceKey{scan::kRight, CursorKey::kArrow, 1, 0},
    PlaceKey{scan::kUp, CursorKey::kArrow, 0, -1},
    PlaceKey{scan::kDown, CursorKey::kArrow, 0, 1},
    PlaceKey{scan::kHome, CursorKey::kJump, 1, 1},
    PlaceKey{scan::kPgUp, CursorKey::kJump, kScreenColumns, 1},
    PlaceKey{scan::kEnd, CursorKey::kJump, 1, kScreenRows},
    PlaceKey{scan::kPgDn, CursorKey::kJump, kScreenColumns, kScreenRows},
};

// Values count from 1, so the sum is taken from 0 and shifted back. Adding size keeps the dividend
// from going negative: column 1 stepped by -1 gives (0 - 1 + 80) % 80 + 1 = 80.
int Wrap(int value, int step, int size) { return (value - 1 + step + size) % size + 1; }

}  // namespace

CursorKey MovePlaceByKey(std::uint8_t scanCode, int& x, int& y) {
  for (const PlaceKey& entry : kPlaceKeys) {
    if (entry.scanCode != scanCode) continue;
    if (entry.kind == CursorKey::kArrow) {
      // An arrow's other step is 0, which leaves a coordinate within the screen as it was.
      x = Wrap(x, entry.x, kScreenColumns);
      y = Wrap(y, entry.y, kScreenRows);
    } else {
      x = entry.x;
      y = entry.y;
    }
    return entry.kind;
  }
  return CursorKey::kNone;
}

CursorKey MoveCursorByKey(Editor& ed, std::uint8_t scanCode) {
  // Tested before the table, as the target depends on the cells and JumpRun moves the cursor
  // itself.
  if (scanCode == scan::kCtrlRight || scanCode == scan::kCtrlLeft) {
    ed.screen.JumpRun(scanCode == scan::kCtrlRight ? Compass::kEast : Compass::kWest);
    return CursorKey::kJump;
  }
  int x = ed.console.CursorX();
  int y = ed.console.CursorY();
  const CursorKey kind = MovePlaceByKey(scanCode, x, y);
  // For an unknown key the cursor is not placed at all.
  if (kind != CursorKey::kNone) ed.console.PlaceCursor(x, y);
  return kind;
}

void StepCursor(Editor& ed, int dx, int dy) {
  ed.console.PlaceCursor(Wrap(ed.console.CursorX(), dx, kScreenColumns),
                         Wrap(ed.console.CursorY(), dy, kScreenRows));
}

// Overshoot lands on the opposite end and is not carried over: in 0 to 15, 14 stepped by 4 gives
// 0, not 2.
int WrapStep(int value, int step, int low, int high) {
  const int next = value + step;
  if (next < low) return high;
  if (next > high) return low;
  return next;
}

}  // namespace vorlay
