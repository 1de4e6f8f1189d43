// Quit, clear and shell: each keeps the screen in backupImage and the cursor beside it,
// and gives both back unless the command changed them on purpose.
#include "app/commands.h"

#include "cells/attributes.h"
#include "core/panels.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

struct CursorPlace {
  int x, y;
};

CursorPlace KeepScreenAndCursor(Editor& ed) {
  ed.screen.SaveScreen(ed.state.backupImage());
  return {ed.console.CursorX(), ed.console.CursorY()};
}

void GiveBackScreenAndCursor(Editor& ed, CursorPlace cursor) {
  ed.screen.RestoreScreen(ed.state.backupImage());
  ed.console.PlaceCursor(cursor.x, cursor.y);
}

// Draws a one-line question panel and waits for the answer, which it returns.
Key AskYesNo(Editor& ed, int right, std::string_view question) {
  const ModeScope scope(ed.state.mode, mode::kQuestion);
  DrawPanelBox(ed, 1, 1, right, 3, 1, attr::kPanel);
  ed.screen.WriteAtCursor(Flow::kAcross, question, 2, 2, attr::kPanel);
  return WaitKey(ed);
}

bool IsYes(Key answer) { return answer == Key::Char('Y') || answer == Key::Char('y'); }

}  // namespace

Key ConfirmQuit(Editor& ed) {
  const CursorPlace cursor = KeepScreenAndCursor(ed);
  const Key answer = AskYesNo(ed, 40, "Are you sure you want to quit (Y/N)? ");
  if (IsYes(answer)) {
    ed.state.quitRequested = true;  // the panel stays until shutdown clears the screen
  } else {
    GiveBackScreenAndCursor(ed, cursor);
  }
  return answer;
}

Key ConfirmClear(Editor& ed) {
  const CursorPlace cursor = KeepScreenAndCursor(ed);
  const Key answer = AskYesNo(ed, 27, "Clear the screen (Y/N)? ");
  if (IsYes(answer)) {
    ed.console.ClearScreen();
    ed.console.PlaceCursor(40, 13);
    TakeAttrUnderCursor(ed);
  } else {
    GiveBackScreenAndCursor(ed, cursor);
  }
  return answer;
}

Key DosShell(Editor& ed) {
  const ModeScope scope(ed.state.mode, mode::kShell);
  const std::string shellPath = ed.commandProcessor.Path();
  const CursorPlace cursor = KeepScreenAndCursor(ed);
  ed.console.ClearScreen();
  // The shells here are case-sensitive: "EXIT" would be "command not found".
  ed.console.WriteLine("Type exit to return.");
  Key answer;
  if (ed.console.RunProgram(shellPath, "") > 0) {
    // No shell came to take the instruction's place: the panel stands alone.
    ed.console.ClearScreen();
    DrawPanelBox(ed, 15, 7, 65, 13, 1, attr::kNotFound);
    answer = MessageUntilKey(ed, CentreStr("Command processor not found - press any key", 49, ' '),
                             16, 10, attr::kNotFound);
  }
  GiveBackScreenAndCursor(ed, cursor);
  return answer;
}

}  // namespace vorlay
