// Paint mode: each arrow move paints the cell the cursor lands on, with the armed chart
// character or, without one, by giving the cell the paint attribute. The undo copy is
// in toolImage, so the pickers (backupImage) and the chart (panelImage) leave it alone.
#include "tools/paint_mode.h"

#include <string>

#include "core/cursor_keys.h"
#include "core/panels.h"
#include "tools/char_chart.h"
#include "tools/colour_pickers.h"

namespace vorlay {

namespace {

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

// Runs an extended key; true when the cell under the cursor is to be painted.
// An arrow paints the cell it lands on; corner keys and run jumps only move.
// F2, Alt-B and Alt-F take the paint attribute afresh from the cell they leave behind.
bool RunExtendedKey(Editor& ed, std::uint8_t scanCode, std::uint8_t& paintAttr) {
  const CursorKey move = MoveCursorByKey(ed, scanCode);
  if (move != CursorKey::kNone) return move == CursorKey::kArrow;
  switch (scanCode) {
    case scan::kF2:
      PickChar(ed);
      paintAttr = AttrAtCursor(ed);
      return true;
    case scan::kAltB:
      PickForCell(ed, PickBackground);
      paintAttr = AttrAtCursor(ed);
      return true;
    case scan::kAltF:
      PickForCell(ed, PickForeground);
      paintAttr = AttrAtCursor(ed);
      return true;
    default: return OpenToolPanel(ed, scanCode);
  }
}

}  // namespace

Key PaintMode(Editor& ed) {
  EditorState& st = ed.state;
  const ModeScope scope(st.mode, mode::kPaint);
  const int startX = ed.console.CursorX();
  const int startY = ed.console.CursorY();
  ed.screen.SaveScreen(st.toolImage());
  std::uint8_t paintAttr = AttrAtCursor(ed);
  Key key;
  do {
    key = ed.console.ReadKey();
    if (key.IsExtended()) {
      if (RunExtendedKey(ed, key.Code(), paintAttr)) PaintCell(ed, paintAttr);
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
