// The background and foreground pickers and the block colour menu. A picker keeps the
// screen under its panel in backupImage; the menu keeps its undo copy in toolImage, so a
// picker opened from the menu or from paint mode never spoils the outer tool's copy.
#include "tools/colour_pickers.h"

#include <string>

#include "cells/attributes.h"
#include "core/cursor_keys.h"
#include "core/panels.h"
#include "cells/keys.h"

namespace vorlay {

namespace {

// The cells the picker's cursor may stand on, where it starts, and which bits of the
// chosen cell's attribute a pick puts into the old attribute.
struct PickerPanel {
  int left, top, right, bottom;
  int startX, startY;
  std::uint8_t chosenBits;
};

// Moves the cursor over the panel until Enter or Esc; gives the attribute under it.
std::uint8_t ChooseCell(Editor& ed, const PickerPanel& panel) {
  EditorState& st = ed.state;
  ed.console.PlaceCursor(panel.startX, panel.startY);
  do {
    WaitKey(ed);
    int x = ed.console.CursorX();
    int y = ed.console.CursorY();
    switch (st.lastKey) {
      case key::kUp: y = WrapStep(y, -1, panel.top, panel.bottom); break;
      case key::kDown: y = WrapStep(y, 1, panel.top, panel.bottom); break;
      case key::kLeft: x = WrapStep(x, -1, panel.left, panel.right); break;
      case key::kRight: x = WrapStep(x, 1, panel.left, panel.right); break;
      default: break;
    }
    ed.console.PlaceCursor(x, y);
  } while (st.lastKey != key::kEsc && st.lastKey != key::kEnter);
  return ed.screen.AttrAt(ed.console.CursorX(), ed.console.CursorY());
}

// Cells in the old attribute get it with the chosen bits taken from `chosen`: on the whole
// screen the old attribute is currentAttr, in a block that of the block's top-left cell.
void Recolour(Editor& ed, std::uint8_t chosen, std::uint8_t chosenBits) {
  EditorState& st = ed.state;
  const std::uint8_t oldAttr =
      st.wholeScreen ? st.currentAttr : ed.screen.AttrAt(st.blockX1, st.blockY1);
  const auto newAttr = static_cast<std::uint8_t>((chosen & chosenBits) | (oldAttr & ~chosenBits));
  if (st.wholeScreen) {
    ed.screen.RecolourRect(1, 1, kScreenColumns, kScreenRows, oldAttr, newAttr);
  } else {
    ed.screen.RecolourRect(st.blockX1, st.blockY1, st.blockX2, st.blockY2, oldAttr, newAttr);
  }
}

// The part both pickers share once their panel is drawn over the saved screen.
void RunPicker(Editor& ed, const PickerPanel& panel) {
  EditorState& st = ed.state;
  const std::uint8_t chosen = ChooseCell(ed, panel);
  ed.screen.RestoreScreen(st.backupImage());
  if (st.lastKey == key::kEnter) Recolour(ed, chosen, panel.chosenBits);
  ed.console.PlaceCursor(st.blockX1, st.blockY1);
  st.lastKey = 0;
}

}  // namespace

void PickBackground(Editor& ed) {
  EditorState& st = ed.state;
  // The panel opens on the side of the screen away from the anchor.
  const int p = st.blockX1 <= 8 ? 75 : 3;
  ed.screen.SaveScreen(st.backupImage());
  ed.screen.DrawFrame(p - 1, 1, p + 4, 10, 1, attr::kPanel);
  for (int i = 0; i < 8; ++i) {
    ed.screen.WriteAt(Compass::kEast, "    ", p, i + 2, static_cast<std::uint8_t>(i * 16 + 7));
  }
  RunPicker(ed, {p, 2, p, 9, p, 2, attr::kBackgroundMask});
}

void PickForeground(Editor& ed) {
  EditorState& st = ed.state;
  const int q = st.blockX1 <= 10 ? 71 : 3;
  // The samples stand on the anchor's own background.
  const auto background =
      static_cast<std::uint8_t>(ed.screen.AttrAt(st.blockX1, st.blockY1) & attr::kBackgroundMask);
  ed.screen.SaveScreen(st.backupImage());
  ed.screen.DrawFrame(q - 1, 1, q + 8, 6, 1, attr::kPanel);
  constexpr std::uint8_t kRowBits[4] = {0x00, 0x08, 0x80, 0x88};  // plain, bright, blink, both
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 8; ++i) {
      ed.screen.WriteAt(Compass::kEast, "B", q + i, row + 2,
                        static_cast<std::uint8_t>(background | i | kRowBits[row]));
    }
  }
  // The cursor starts on light grey, not blinking.
  RunPicker(ed, {q, 2, q + 7, 5, q + 7, 2, attr::kForegroundMask});
}

void BlockColourMenu(Editor& ed) {
  EditorState& st = ed.state;
  st.blockX2 = static_cast<std::int16_t>(ed.console.CursorX());
  st.blockY2 = static_cast<std::int16_t>(ed.console.CursorY());
  // A block left of or above its start is no block: nothing to recolour, nothing to undo.
  if (st.blockX2 < st.blockX1 || st.blockY2 < st.blockY1) return;
  ed.screen.SaveScreen(st.toolImage());
  do {
    WaitKey(ed);
    switch (st.lastKey) {
      case key::kAltB: PickBackground(ed); break;
      case key::kAltF: PickForeground(ed); break;
      case key::kF1: ShowHelp(ed); break;
      case key::kF3: ShowStatus(ed); break;
      default: break;
    }
  } while (st.lastKey != key::kEsc && st.lastKey != key::kEnter);
  if (st.lastKey == key::kEsc) ed.screen.RestoreScreen(st.toolImage());
  st.lastKey = 0;
}

}  // namespace vorlay
