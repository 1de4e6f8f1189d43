// Quit, clear and shell: each keeps the screen in backupImage and the cursor in
// blockX1/blockY1, and gives both back unless the command changed them on purpose.
#include "cells/attributes.h"
#include "app/commands.h"
#include "core/panels.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

void KeepScreenAndCursor(Editor& ed) {
  ed.screen.SaveScreen(ed.state.backupImage());
  ed.state.blockX1 = static_cast<std::int16_t>(ed.console.CursorX());
  ed.state.blockY1 = static_cast<std::int16_t>(ed.console.CursorY());
}

void GiveBackScreenAndCursor(Editor& ed) {
  ed.screen.RestoreScreen(ed.state.backupImage());
  ed.console.PlaceCursor(ed.state.blockX1, ed.state.blockY1);
}

// Draws a one-line question panel and waits for the answer; true for Y or y.
bool AskYesNo(Editor& ed, int right, std::string_view question) {
  DrawPanelBox(ed, 1, 1, right, 3, 1, attr::kPanel);
  ed.screen.WriteAtCursor(Flow::kAcross, question, 2, 2, attr::kPanel);
  WaitKey(ed);
  return UpperChar(static_cast<char>(ed.state.lastKey)) == 'Y';
}

}  // namespace

void ConfirmQuit(Editor& ed) {
  KeepScreenAndCursor(ed);
  if (AskYesNo(ed, 40, "Are you sure you want to quit (Y/N)? ")) {
    ed.state.quitRequested = true;  // the panel stays until shutdown clears the screen
  } else {
    GiveBackScreenAndCursor(ed);
  }
}

void ConfirmClear(Editor& ed) {
  KeepScreenAndCursor(ed);
  if (AskYesNo(ed, 27, "Clear the screen (Y/N)? ")) {
    ed.console.ClearScreen();
    ed.state.currentAttr = attr::kPanel;
    ed.console.PlaceCursor(40, 13);
  } else {
    GiveBackScreenAndCursor(ed);
  }
}

void DosShell(Editor& ed) {
  EditorState& st = ed.state;
  st.shellPath = ed.commandProcessor.Path();
  st.shellArgs.clear();
  KeepScreenAndCursor(ed);
  ed.console.ClearScreen();
  // The shells here are case-sensitive: "EXIT" would be "command not found".
  ed.console.WriteLine("Type exit to return.");
  if (ed.console.RunProgram(st.shellPath, st.shellArgs) > 0) {
    DrawPanelBox(ed, 15, 7, 65, 13, 1, attr::kNotFound);
    ed.screen.WriteAt(Compass::kEast, CentreStr("Command processor not found - press any key", 49, ' '), 16, 10,
                      attr::kNotFound);
    WaitKey(ed);
  }
  GiveBackScreenAndCursor(ed);
}

}  // namespace vorlay
