// Status panel and help viewer.
#include "core/panels.h"

#include <cstdio>

#include "cells/attributes.h"
#include "files/screen_store.h"
#include "cells/keys.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

void ShowStoreError(Editor& ed) {
  DrawPanelBox(ed, 1, 1, 80, 3, 1, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, CentreStr("Disk write error - press any key", 78, ' '), 2, 2,
                    attr::kDiskError);
  WaitKey(ed);
}

// Reads one key into lastKey, the scan code for an extended key; true if it was extended.
bool ReadPanelKey(Editor& ed) {
  ed.state.lastKey = ed.console.ReadKey();
  if (ed.state.lastKey != key::kExtended) return false;
  ed.state.lastKey = ed.console.ReadKey();
  return true;
}

}  // namespace

std::string RealStr(double value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

void DrawPanelBox(Editor& ed, int x1, int y1, int x2, int y2, std::uint16_t style,
                  std::uint8_t attr) {
  ed.screen.DrawFrame(x1, y1, x2, y2, style, attr);
  ed.screen.ClearRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, attr);
}

void ShowStatus(Editor& ed) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  screen.SaveScreen(st.panelImage());
  DrawPanelBox(ed, 1, 1, 80, 5, 3, attr::kPanel);
  st.workText = st.fileName.empty() ? "UNTITLED" : st.fileName;
  const std::string line1 = "Currently editing: " + st.workText + ", Screen " +
                            IntStr(st.screenNumber, 2) + " of " + RealStr(st.screenCount, 2, 0);
  const std::string line2 = "Cursor: (" + IntStr(ed.console.CursorX(), 2) + "," +
                            IntStr(ed.console.CursorY(), 2) + ")";
  // A long file name is clipped at the panel's edge instead of running over the screen.
  screen.WriteAt(Compass::kEast, line1.substr(0, 78), 2, 2, attr::kPanel);
  screen.WriteAt(Compass::kEast, line2, 2, 3, attr::kPanel);
  screen.WriteAt(Compass::kEast, CentreStr("AltW - Update     Any other key - Continue", 78, ' '), 2, 4,
                 attr::kPanel);
  const bool extended = ReadPanelKey(ed);
  if (extended && st.lastKey == key::kAltW && !st.fileName.empty()) {
    screen.RestoreScreen(st.panelImage());
    // The update may overwrite any record or append one, as the save dialog allows.
    const bool stored =
        CheckRecordNumber(st.workText, st.screenNumber, RecordUse::kStore).fit == RecordFit::kFits &&
        StoreScreen(ed.video, st.workText, static_cast<std::uint16_t>(st.screenNumber)) == dos::kOk;
    if (!stored) ShowStoreError(ed);
  }
  screen.RestoreScreen(st.panelImage());
  st.lastKey = 0;
}

void ShowHelp(Editor& ed) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  screen.SaveScreen(st.panelImage());
  if (st.helpLoaded) {
    int page = 1;
    screen.RestoreScreen(st.helpPage(page));
    // Only the extended F1 turns the page; a typed ";" (also 59) keeps the page open.
    do {
      if (ReadPanelKey(ed) && st.lastKey == key::kF1) {
        page = page % 3 + 1;
        screen.RestoreScreen(st.helpPage(page));
      }
    } while (st.lastKey == key::kF1);
  } else {
    DrawPanelBox(ed, 1, 1, 40, 5, 1, attr::kNotFound);
    screen.WriteAt(Compass::kEast, "Help files not found - press any key", 3, 3, attr::kNotFound);
    WaitKey(ed);
  }
  screen.RestoreScreen(st.panelImage());
  st.lastKey = 0;
}

}  // namespace vorlay
