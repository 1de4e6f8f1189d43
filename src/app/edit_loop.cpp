// The edit loop, where the user types straight onto the screen, and the dispatcher
// that sends every extended key but the cursor keys to its command.
#include "app/edit_loop.h"

#include <array>

#include "app/commands.h"
#include "app/screen_dialogs.h"
#include "cells/keys.h"
#include "core/cursor_keys.h"
#include "core/panels.h"
#include "tools/block_mode.h"
#include "tools/colour_pickers.h"
#include "tools/coordinate_cursor.h"
#include "tools/frame_tool.h"
#include "tools/large_letters.h"
#include "tools/paint_mode.h"

namespace vorlay {

namespace {

void TypeCharacter(Editor& ed, std::uint8_t code) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  // A typed character takes the colour of the cell it replaces.
  ed.screen.WriteAtCursor(Flow::kAcross, std::string(1, static_cast<char>(code)), x, y, ed.screen.AttrAt(x, y));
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

using Command = void (*)(Editor&);

struct Binding {
  std::uint8_t scanCode;
  Command command;
};

// Alt-B and Alt-F: the picker recolours the whole screen; afterwards the current attribute
// is that of the cursor cell, whether the picker recoloured or was cancelled.
void PickForWholeScreen(Editor& ed, Command picker) {
  EditorState& st = ed.state;
  st.blockX1 = static_cast<std::int16_t>(ed.console.CursorX());
  st.blockY1 = static_cast<std::int16_t>(ed.console.CursorY());
  st.wholeScreen = true;
  picker(ed);
  st.currentAttr = ed.screen.AttrAt(st.blockX1, st.blockY1);
  st.wholeScreen = false;
}

constexpr std::array kBindings = {
    Binding{key::kAltQ, ConfirmQuit},
    Binding{key::kAltX, ConfirmQuit},
    Binding{key::kAltC, ConfirmClear},
    Binding{key::kF1, ShowHelp},
    Binding{key::kF3, ShowStatus},
    Binding{key::kF7, DosShell},
    Binding{key::kAltB, [](Editor& ed) { PickForWholeScreen(ed, PickBackground); }},
    Binding{key::kAltF, [](Editor& ed) { PickForWholeScreen(ed, PickForeground); }},
    Binding{key::kF5, PaintMode},
    Binding{key::kAltL, LargeLetterMode},
    Binding{key::kAltU, CoordinateCursor},
    Binding{key::kF9, FrameTool},
    Binding{key::kF10, BlockMode},
    Binding{key::kAltR, ReadScreenDialog},
    Binding{key::kAltW, SaveScreenDialog},
};

}  // namespace

void EditLoop(Editor& ed) {
  EditorState& st = ed.state;
  while (!st.quitRequested) {
    st.lastKey = ed.console.ReadKey();
    if (st.lastKey == key::kExtended) {
      HandleCommandKey(ed);
    } else if (st.lastKey >= key::kSpace) {
      TypeCharacter(ed, st.lastKey);
    } else if (st.lastKey == key::kBackspace) {
      Backspace(ed);
    } else if (st.lastKey == key::kEnter) {
      Enter(ed);
    }
  }
}

void HandleCommandKey(Editor& ed) {
  ed.state.lastKey = ed.console.ReadKey();
  // The cursor keys move as they do in every tool that moves over the whole screen.
  if (MoveCursorByKey(ed, ed.state.lastKey) != CursorKey::kNone) return;
  for (const Binding& binding : kBindings) {
    if (binding.scanCode == ed.state.lastKey) {
      binding.command(ed);
      return;
    }
  }
}

}  // namespace vorlay
