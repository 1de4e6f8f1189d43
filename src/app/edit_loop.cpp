// The edit loop, where the user types straight onto the screen, and the dispatcher
// that sends every extended key but the cursor keys to its command. The loop is the one
// place where undo steps are taken: every key but typing is a step of its own (kept
// when it changed a cell, so a tool ended with Esc, a panel or a cursor key adds
// none), and a run of typed characters and Backspace is one step, ended by any other key.
// The pointer is a shortcut: a press places the cursor, a drag to another cell marks a block.
#include "app/edit_loop.h"

#include <array>
#include <optional>
#include <utility>

#include "app/commands.h"
#include "app/interchange_dialogs.h"
#include "app/screen_dialogs.h"
#include "core/cursor_keys.h"
#include "core/panels.h"
#include "tools/block_mode.h"
#include "tools/colour_pickers.h"
#include "tools/coordinate_cursor.h"
#include "tools/frame_tool.h"
#include "tools/large_letters.h"
#include "tools/lettering.h"
#include "tools/paint_mode.h"

namespace vorlay {

namespace {

void TypeCharacter(Editor& ed, std::uint8_t code) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  // A typed character takes the colour of the cell it replaces.
  ed.screen.WriteAtCursor(Flow::kAcross, std::string(1, static_cast<char>(code)), x, y,
                          ed.screen.AttrAt(x, y));
  // After the last cell the cursor would stand below the screen; go on at the top, as Enter does.
  if (ed.console.CursorY() > kScreenRows) ed.console.PlaceCursor(1, 1);
}

void Backspace(Editor& ed) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  if (x <= 1) return;
  ed.console.PlaceCursor(x - 1, y);
  ed.screen.WriteAt(Compass::kEast, " ", x - 1, y, ed.screen.AttrAt(x - 1, y));
}

void Enter(Editor& ed) {
  const int y = ed.console.CursorY();
  ed.console.PlaceCursor(1, y < kScreenRows ? y + 1 : 1);
}

// Every command returns the key that closed it; the edit loop has no use for it.
using Command = Key (*)(Editor&);

struct Binding {
  std::uint8_t scanCode;
  Command command;
};

// Alt-B and Alt-F: the picker recolours the whole screen and puts the cursor back;
// afterwards the current attribute is that of the cursor cell, whether the picker
// recoloured or was cancelled.
Key PickForWholeScreen(Editor& ed, Key (*picker)(Editor&, const PickerTarget&)) {
  const Key key = picker(ed, PickerTarget::WholeScreen(ed.console.CursorX(), ed.console.CursorY()));
  TakeAttrUnderCursor(ed);
  return key;
}

constexpr std::array kBindings = {
    Binding{scan::kAltQ, ConfirmQuit},
    Binding{scan::kAltX, ConfirmQuit},
    Binding{scan::kAltC, ConfirmClear},
    Binding{scan::kF1, ShowHelp},
    Binding{scan::kF3, ShowStatus},
    Binding{scan::kF7, DosShell},
    Binding{scan::kAltB, [](Editor& ed) { return PickForWholeScreen(ed, PickBackground); }},
    Binding{scan::kAltF, [](Editor& ed) { return PickForWholeScreen(ed, PickForeground); }},
    Binding{scan::kF5, PaintMode},
    Binding{scan::kAltL, LargeLetterMode},
    Binding{scan::kAltT, LetteringMode},
    Binding{scan::kAltU, CoordinateCursor},
    Binding{scan::kF9, FrameTool},
    Binding{scan::kF10, BlockMode},
    Binding{scan::kAltR, ReadScreenDialog},
    Binding{scan::kAltW, SaveScreenDialog},
    Binding{scan::kAltE, ExportScreenDialog},
    Binding{scan::kAltI, ImportScreenDialog},
};

bool IsTyping(Key key) {
  return !key.IsExtended() && !key.IsPointer() && (key.Code() >= code::kSpace || key == key::kBackspace);
}

using Cell = std::pair<int, int>;

// A press places the cursor; the pointer held (or let go) on another cell starts block
// mode with its corner where it was pressed and the cursor where it is, then marking goes on.
void HandlePointer(Editor& ed, Key key, std::optional<Cell>& pressed) {
  const Cell at{key.X(), key.Y()};
  if (key.Action() == PointerAction::kPress) {
    ed.console.PlaceCursor(at.first, at.second);
    pressed = at;
    return;
  }
  if (!pressed) return;  // pressed before the edit loop read it
  const Cell from = *pressed;
  if (from == at && key.Action() == PointerAction::kDrag) return;
  pressed.reset();
  if (from == at) return;  // a click
  ed.console.PlaceCursor(at.first, at.second);
  BlockModeFrom(ed, from.first, from.second);
}

void HandleKey(Editor& ed, Key key, std::optional<Cell>& pressed) {
  if (key.IsPointer()) {
    HandlePointer(ed, key, pressed);
  } else if (key.IsExtended()) {
    HandleCommandKey(ed, key.Code());
  } else if (key.Code() >= code::kSpace) {
    TypeCharacter(ed, key.Code());
  } else if (key == key::kBackspace) {
    Backspace(ed);
  } else if (key == key::kEnter) {
    Enter(ed);
  }
}

// Ctrl-Z and Ctrl-Y, which the design's own loop ignores.
bool UndoOrRedo(Editor& ed, Key key) {
  UndoHistory& undo = ed.undo;
  if (key == key::kCtrlZ) undo.Undo(ed.video, ed.state.currentAttr);
  else if (key == key::kCtrlY) undo.Redo(ed.video, ed.state.currentAttr);
  else return false;
  return true;
}

}  // namespace

void EditLoop(Editor& ed) {
  UndoHistory& undo = ed.undo;
  std::optional<Cell> pressed;  // where the pointer held now was pressed
  while (!ed.state.quitRequested) {
    const Key key = ed.console.ReadKey();
    if (ed.classic) {
      HandleKey(ed, key, pressed);
      continue;
    }
    const bool typing = IsTyping(key);
    if (!typing) undo.Commit(ed.video, ed.state.currentAttr);  // the run of typing ends
    if (UndoOrRedo(ed, key)) continue;
    if (!undo.Open()) undo.Begin(ed.video, ed.state.currentAttr);
    HandleKey(ed, key, pressed);
    if (!typing) undo.Commit(ed.video, ed.state.currentAttr);
  }
}

void HandleCommandKey(Editor& ed, std::uint8_t scanCode) {
  // The cursor keys move as they do in every tool that moves over the whole screen.
  if (MoveCursorByKey(ed, scanCode) != CursorKey::kNone) return;
  for (const Binding& binding : kBindings) {
    if (binding.scanCode == scanCode) {
      binding.command(ed);
      return;
    }
  }
}

}  // namespace vorlay
