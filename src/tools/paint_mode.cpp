// Paint mode: each arrow move paints the cell the cursor lands on, with the armed chart
// character or, without one, by giving the cell the paint attribute. Tab turns on the
// half-block brush, which paints pixels of an 80x50 canvas instead (half_blocks.h). The
// pointer paints as the arrows do, every cell (or pixel) on the line between two of its
// reports. The undo copy is in toolImage, so the pickers (backupImage) and the chart
// (panelImage) leave it alone.
#include "tools/paint_mode.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "core/cursor_keys.h"
#include "core/panels.h"
#include "tools/char_chart.h"
#include "tools/colour_pickers.h"
#include "tools/half_blocks.h"

namespace vorlay {

namespace {

using Point = std::pair<int, int>;

// What paint mode works with besides the screen: the paint attribute; with the half-block
// brush, the pixel row the cursor is on (1-50, two to a row of cells); and where the held
// pointer last painted, in cells or in pixels.
struct Painting {
  std::uint8_t paintAttr;
  std::optional<int> pixelY;
  std::optional<Point> dragFrom;
};

std::uint8_t AttrAtCursor(Editor& ed) {
  return ed.screen.AttrAt(ed.console.CursorX(), ed.console.CursorY());
}

// A picker aimed at the single cell under the cursor.
void PickForCell(Editor& ed, Key (*picker)(Editor&, const PickerTarget&)) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  picker(ed, PickerTarget::Block(x, y, x, y));
}

void PaintCell(Editor& ed, std::uint8_t paintAttr) {
  const EditorState& st = ed.state;
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  const std::uint8_t ch = st.charPicked ? st.pickedChar : ed.screen.CharAt(x, y);
  ed.screen.WriteAt(Compass::kEast, std::string(1, static_cast<char>(ch)), x, y, paintAttr);
}

// The pixel under the brush in the paint colour's foreground; the cell's other half stays.
void PaintPixel(Editor& ed, int pixelY, std::uint8_t paintAttr) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  const CellBytePair cell{ed.screen.CharAt(x, y), ed.screen.AttrAt(x, y)};
  const CellBytePair painted = PaintHalf(cell, pixelY % 2 == 1, paintAttr & 0x0F, ed.video.IceColours());
  ed.screen.WriteAt(Compass::kEast, std::string(1, static_cast<char>(painted.code)), x, y, painted.attr);
}

void Paint(Editor& ed, const Painting& painting) {
  if (painting.pixelY) {
    PaintPixel(ed, *painting.pixelY, painting.paintAttr);
  } else {
    PaintCell(ed, painting.paintAttr);
  }
}

// The brush's pixel row, and the mode that names its half.
void SetPixelRow(Editor& ed, Painting& painting, int pixelY) {
  painting.pixelY = pixelY;
  ed.console.PlaceCursor(ed.console.CursorX(), (pixelY + 1) / 2);
  ed.state.mode.mode = pixelY % 2 == 1 ? &mode::kHalfBlockUpper : &mode::kHalfBlockLower;
}

// Tab: the brush starts on the upper half of the cursor's cell, and gives way to cells again.
void ToggleBrush(Editor& ed, Painting& painting) {
  painting.dragFrom.reset();
  if (painting.pixelY) {
    painting.pixelY.reset();
    ed.state.mode.mode = &mode::kPaint;
  } else {
    SetPixelRow(ed, painting, 2 * ed.console.CursorY() - 1);
  }
}

// The brush's arrows move over the 80x50 pixels as the cursor's do over the cells; the
// jumps (corners and runs) go by cells and keep the half.
CursorKey MoveBrush(Editor& ed, Painting& painting, std::uint8_t scanCode) {
  int x = ed.console.CursorX();
  int pixelY = *painting.pixelY;
  CursorKey kind = CursorKey::kArrow;
  switch (scanCode) {
    case scan::kLeft: x = WrapStep(x, -1, 1, kScreenColumns); break;
    case scan::kRight: x = WrapStep(x, 1, 1, kScreenColumns); break;
    case scan::kUp: pixelY = WrapStep(pixelY, -1, 1, kPixelRows); break;
    case scan::kDown: pixelY = WrapStep(pixelY, 1, 1, kPixelRows); break;
    default: {
      const bool upper = pixelY % 2 == 1;
      kind = MoveCursorByKey(ed, scanCode);
      x = ed.console.CursorX();
      pixelY = 2 * ed.console.CursorY() - (upper ? 1 : 0);
    }
  }
  ed.console.PlaceCursor(x, ed.console.CursorY());
  SetPixelRow(ed, painting, pixelY);
  return kind;
}

// Runs an extended key; true when the cell (or pixel) under the cursor is to be painted.
// An arrow paints the cell it lands on; corner keys and run jumps only move.
// F2, Alt-B and Alt-F take the paint attribute afresh from the cell they leave behind; the
// brush paints no chart character, so F2 arms none while it is on.
bool RunExtendedKey(Editor& ed, std::uint8_t scanCode, Painting& painting) {
  const CursorKey move = painting.pixelY ? MoveBrush(ed, painting, scanCode) : MoveCursorByKey(ed, scanCode);
  if (move != CursorKey::kNone) return move == CursorKey::kArrow;
  switch (scanCode) {
    case scan::kF2:
      if (painting.pixelY) return false;
      PickChar(ed);
      painting.paintAttr = AttrAtCursor(ed);
      return true;
    case scan::kAltB:
      PickForCell(ed, PickBackground);
      painting.paintAttr = AttrAtCursor(ed);
      return true;
    case scan::kAltF:
      PickForCell(ed, PickForeground);
      painting.paintAttr = AttrAtCursor(ed);
      return true;
    default: return OpenToolPanel(ed, scanCode);
  }
}

// Where the pointer's cell puts the brush: that cell, or with half blocks the pixel of it
// on the half the brush is on.
Point PointerSpot(const Painting& painting, Key key) {
  if (!painting.pixelY) return {key.X(), key.Y()};
  return {key.X(), 2 * key.Y() - (*painting.pixelY % 2 == 1 ? 1 : 0)};
}

void MoveTo(Editor& ed, Painting& painting, Point spot) {
  if (painting.pixelY) {
    ed.console.PlaceCursor(spot.first, ed.console.CursorY());
    SetPixelRow(ed, painting, spot.second);
  } else {
    ed.console.PlaceCursor(spot.first, spot.second);
  }
}

// Paints every spot on the straight line after `from` up to `to`, as a run of arrow moves
// would, so that a pointer moved fast leaves no gaps.
void PaintLine(Editor& ed, Painting& painting, Point from, Point to) {
  const int dx = std::abs(to.first - from.first);
  const int dy = std::abs(to.second - from.second);
  const int stepX = from.first < to.first ? 1 : -1;
  const int stepY = from.second < to.second ? 1 : -1;
  int error = dx - dy;
  while (from != to) {
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      from.first += stepX;
    }
    if (twice < dx) {
      error += dx;
      from.second += stepY;
    }
    MoveTo(ed, painting, from);
    Paint(ed, painting);
  }
}

// A press paints where it is; a move while held paints the line to where it went.
void RunPointer(Editor& ed, Painting& painting, Key key) {
  const Point spot = PointerSpot(painting, key);
  switch (key.Action()) {
    case PointerAction::kPress:
      MoveTo(ed, painting, spot);
      Paint(ed, painting);
      painting.dragFrom = spot;
      break;
    case PointerAction::kDrag:
      if (!painting.dragFrom) break;  // pressed before paint mode began
      PaintLine(ed, painting, *painting.dragFrom, spot);
      painting.dragFrom = spot;
      break;
    case PointerAction::kRelease:
      painting.dragFrom.reset();
      break;
  }
}

}  // namespace

Key PaintMode(Editor& ed) {
  EditorState& st = ed.state;
  const ModeScope scope(st.mode, mode::kPaint);
  const int startX = ed.console.CursorX();
  const int startY = ed.console.CursorY();
  ed.screen.SaveScreen(st.toolImage());
  Painting painting{AttrAtCursor(ed), std::nullopt, std::nullopt};
  Key key;
  do {
    key = ed.console.ReadKey();
    if (key.IsPointer()) {
      RunPointer(ed, painting, key);
    } else if (key.IsExtended()) {
      if (RunExtendedKey(ed, key.Code(), painting)) Paint(ed, painting);
    } else if (key == key::kTab) {
      ToggleBrush(ed, painting);
    } else if (key == key::kSpace) {
      StepCursor(ed, 1, 0);  // plain keys move without painting
    } else if (key == key::kBackspace) {
      StepCursor(ed, -1, 0);
    }
  } while (!IsEnterOrEsc(key));
  if (key == key::kEsc) {
    ed.screen.RestoreScreen(st.toolImage());
    ed.console.PlaceCursor(startX, startY);
  }
  st.charPicked = false;
  return key;
}

}  // namespace vorlay
