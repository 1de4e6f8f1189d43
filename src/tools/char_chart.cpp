// The character chart: a window over the screen showing all 256 codes, 32 to a row, from
// which the cursor picks one (pickedChar, armed by charPicked). The screen under the
// window is kept in panelImage; character c stands at (8 + 2*(c mod 32), 8 + c div 32).
#include "tools/char_chart.h"

#include "cells/attributes.h"
#include "core/cursor_keys.h"
#include "core/panels.h"
#include "cells/keys.h"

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

// The help viewer and the status panel keep the screen under them in panelImage too,
// which holds the screen under the chart. So the chart is lifted off first: the panel
// then saves and restores that very screen, panelImage still holds it afterwards, and
// the chart is drawn again. This also keeps the chart out of a store made with Alt-W
// from the status panel.
void OpenPanelOverChart(Editor& ed, void (*panel)(Editor&)) {
  ed.screen.RestoreScreen(ed.state.panelImage());
  panel(ed);
  DrawChart(ed);
}

// The cursor moves over the characters only, two columns a step, wrapping in its row
// or column.
void MoveChartCursor(Editor& ed, std::uint8_t scanCode) {
  int x = ed.console.CursorX();
  int y = ed.console.CursorY();
  switch (scanCode) {
    case key::kLeft: x = WrapStep(x, -2, kFirstColumn, kLastColumn); break;
    case key::kRight: x = WrapStep(x, 2, kFirstColumn, kLastColumn); break;
    case key::kUp: y = WrapStep(y, -1, kFirstRow, kLastRow); break;
    case key::kDown: y = WrapStep(y, 1, kFirstRow, kLastRow); break;
    case key::kHome:
      x = kFirstColumn;
      y = kFirstRow;
      break;
    case key::kEnd:
      x = kLastColumn;
      y = kLastRow;
      break;
    default: break;
  }
  ed.console.PlaceCursor(x, y);
}

}  // namespace

void PickChar(Editor& ed) {
  EditorState& st = ed.state;
  // A second F2 disarms the character without showing the chart; lastKey keeps the F2.
  if (st.charPicked) {
    st.charPicked = false;
    return;
  }
  const int callerX = ed.console.CursorX();
  const int callerY = ed.console.CursorY();
  ed.screen.SaveScreen(st.panelImage());
  DrawChart(ed);
  ed.console.PlaceCursor(kFirstColumn, kFirstRow);
  do {
    WaitKey(ed);
    if (st.lastKey == key::kF1) {
      OpenPanelOverChart(ed, ShowHelp);
    } else if (st.lastKey == key::kF3) {
      OpenPanelOverChart(ed, ShowStatus);
    } else {
      MoveChartCursor(ed, st.lastKey);
    }
  } while (st.lastKey != key::kEsc && st.lastKey != key::kEnter);
  if (st.lastKey == key::kEnter) {
    const int x = ed.console.CursorX();
    const int y = ed.console.CursorY();
    st.pickedChar = static_cast<std::uint8_t>((y - kFirstRow) * 32 + (x - kFirstColumn) / 2);
    st.charPicked = true;
  }
  ed.screen.RestoreScreen(st.panelImage());
  ed.console.PlaceCursor(callerX, callerY);
  st.lastKey = 0;
}

}  // namespace vorlay
