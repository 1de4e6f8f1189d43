// The character chart: a window over the screen showing all 256 codes, 32 to a row, from
// which the cursor picks one (pickedChar, armed by charPicked). The screen under the
// window is kept in panelImage; character c stands at (8 + 2*(c mod 32), 8 + c div 32). A
// press on a character picks it as Enter would there; one outside the window is Esc.
#include "tools/char_chart.h"

#include "cells/attributes.h"
#include "core/cursor_keys.h"
#include "core/panels.h"

namespace vorlay {

namespace {

constexpr int kFirstColumn = 8;
constexpr int kLastColumn = 70;
constexpr int kFirstRow = 8;
constexpr int kLastRow = 15;

void DrawChart(Editor& ed) {
  DrawPanelBox(ed, 7, 7, 72, 16, 3, attr::kPanel);
  ed.screen.PutImageRect(ed.state.chartImage(), 1, 1, 64, 8, 8, 8);
}

// Lifting the chart off for F1 or F3 also keeps it out of a store made with Alt-W from the
// status panel. True when `scanCode` opened one of the panels.
bool OpenPanelOverChart(Editor& ed, std::uint8_t scanCode) {
  if (!OpenToolPanelOverPanel(ed, scanCode)) return false;
  DrawChart(ed);
  return true;
}

// The cursor moves over the characters only, two columns a step, wrapping in its row
// or column.
void MoveChartCursor(Editor& ed, std::uint8_t scanCode) {
  int x = ed.console.CursorX();
  int y = ed.console.CursorY();
  switch (scanCode) {
    case scan::kLeft: x = WrapStep(x, -2, kFirstColumn, kLastColumn); break;
    case scan::kRight: x = WrapStep(x, 2, kFirstColumn, kLastColumn); break;
    case scan::kUp: y = WrapStep(y, -1, kFirstRow, kLastRow); break;
    case scan::kDown: y = WrapStep(y, 1, kFirstRow, kLastRow); break;
    case scan::kHome:
      x = kFirstColumn;
      y = kFirstRow;
      break;
    case scan::kEnd:
      x = kLastColumn;
      y = kLastRow;
      break;
    default: break;
  }
  ed.console.PlaceCursor(x, y);
}

// A press on a character (or the blank right of it) puts the cursor there and is Enter.
Key PickByPointer(Editor& ed, Key key) {
  const bool onCharacters = key.X() >= kFirstColumn && key.X() <= kLastColumn + 1 && key.Y() >= kFirstRow &&
                            key.Y() <= kLastRow;
  if (key.Action() != PointerAction::kPress || !onCharacters) return Key{};
  ed.console.PlaceCursor(key.X() - (key.X() - kFirstColumn) % 2, key.Y());
  return key::kEnter;
}

}  // namespace

Key PickChar(Editor& ed) {
  EditorState& st = ed.state;
  // A second F2 disarms the character without showing the chart.
  if (st.charPicked) {
    st.charPicked = false;
    return Key{};
  }
  const ModeScope scope(st.mode, mode::kChart);
  const int callerX = ed.console.CursorX();
  const int callerY = ed.console.CursorY();
  ed.screen.SaveScreen(st.panelImage());
  DrawChart(ed);
  ed.console.PlaceCursor(kFirstColumn, kFirstRow);
  Key key;
  do {
    key = WaitKey(ed);
    if (key.IsPointer()) {
      key = PickByPointer(ed, key);
      continue;
    }
    // The code alone is tested: a typed H (72) moves up, a typed G (71) goes home.
    const std::uint8_t code = FinalCode(key);
    if (!OpenPanelOverChart(ed, code)) MoveChartCursor(ed, code);
  } while (!IsEnterOrEsc(key));
  if (key == key::kEnter) {
    const int x = ed.console.CursorX();
    const int y = ed.console.CursorY();
    st.pickedChar = static_cast<std::uint8_t>((y - kFirstRow) * 32 + (x - kFirstColumn) / 2);
    st.charPicked = true;
  }
  ed.screen.RestoreScreen(st.panelImage());
  ed.console.PlaceCursor(callerX, callerY);
  return key;
}

}  // namespace vorlay
