// Paint mode: each arrow move paints the cell the cursor lands on, with the armed chart
// character or, without one, by giving the cell the paint attribute. The undo copy is
// in toolImage, so the pickers (backupImage) and the chart (panelImage) leave it alone.
#include "tools/paint_mode.h"

#include <string>

#include "core/cursor_keys.h"
#include "core/panels.h"
#include "cells/keys.h"
#include "tools/char_chart.h"
#include "tools/colour_pickers.h"

namespace vorlay {

namespace {

std::uint8_t AttrAtCursor(Editor& ed) {
  return ed.screen.AttrAt(ed.console.CursorX(), ed.console.CursorY());
}

// A picker aimed at the single cell under the cursor.
void PickForCell(Editor& ed, void (*picker)(Editor&)) {
  EditorState& st = ed.state;
  st.blockX1 = st.blockX2 = static_cast<std::int16_t>(ed.console.CursorX());
  st.blockY1 = st.blockY2 = static_cast<std::int16_t>(ed.console.CursorY());
  picker(ed);
}

void PaintCell(Editor& ed, std::uint8_t paintAttr) {
  EditorState& st = ed.state;
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  if (st.charPicked) {
    ed.screen.WriteAt(Compass::kEast, std::string(1, static_cast<char>(st.pickedChar)), x, y, paintAttr);
  } else {
    st.workText = std::string(1, static_cast<char>(ed.screen.CharAt(x, y)));
    ed.screen.WriteAt(Compass::kEast, st.workText, x, y, paintAttr);
  }
}

// Runs the extended key in lastKey; true when the cell under the cursor is to be painted.
// An arrow paints the cell it lands on; corner keys and run jumps only move.
// F2, Alt-B and Alt-F take the paint attribute afresh from the cell they leave behind.
bool RunExtendedKey(Editor& ed, std::uint8_t& paintAttr) {
  const CursorKey move = MoveCursorByKey(ed, ed.state.lastKey);
  if (move != CursorKey::kNone) return move == CursorKey::kArrow;
  switch (ed.state.lastKey) {
    case key::kF1: ShowHelp(ed); return true;
    case key::kF3: ShowStatus(ed); return true;
    case key::kF2:
      PickChar(ed);
      paintAttr = AttrAtCursor(ed);
      return true;
    case key::kAltB:
      PickForCell(ed, PickBackground);
      paintAttr = AttrAtCursor(ed);
      return true;
    case key::kAltF:
      PickForCell(ed, PickForeground);
      paintAttr = AttrAtCursor(ed);
      return true;
    default: return false;
  }
}

}  // namespace

void PaintMode(Editor& ed) {
  EditorState& st = ed.state;
  st.savedX = st.blockX1 = static_cast<std::int16_t>(ed.console.CursorX());
  st.savedY = st.blockY1 = static_cast<std::int16_t>(ed.console.CursorY());
  ed.screen.SaveScreen(st.toolImage());
  std::uint8_t paintAttr = AttrAtCursor(ed);
  do {
    st.lastKey = ed.console.ReadKey();
    if (st.lastKey == key::kExtended) {
      st.lastKey = ed.console.ReadKey();
      if (RunExtendedKey(ed, paintAttr)) PaintCell(ed, paintAttr);
    } else if (st.lastKey == key::kSpace) {
      StepCursor(ed, 1, 0);  // plain keys move without painting
    } else if (st.lastKey == key::kBackspace) {
      StepCursor(ed, -1, 0);
    }
  } while (st.lastKey != key::kEsc && st.lastKey != key::kEnter);
  if (st.lastKey == key::kEsc) {
    ed.screen.RestoreScreen(st.toolImage());
    ed.console.PlaceCursor(st.savedX, st.savedY);
  }
  st.charPicked = false;
  st.lastKey = 0;
}

}  // namespace vorlay
