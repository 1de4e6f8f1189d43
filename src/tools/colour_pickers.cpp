// The background and foreground pickers and the block colour menu. A picker keeps the
// screen under its panel in backupImage; the menu keeps its undo copy in toolImage, so a
// picker opened from the menu or from paint mode never spoils the outer tool's copy.
#include "tools/colour_pickers.h"

#include <algorithm>
#include <string>

#include "cells/attributes.h"
#include "core/cursor_keys.h"
#include "core/panels.h"

namespace vorlay {

namespace {

// The cells the picker's cursor may stand on, how wide each choice is (the cursor stands on
// its first cell), where it starts, and which bits of the chosen cell's attribute a pick
// puts into the old attribute. The frame lies one cell around the choices.
struct PickerPanel {
  int left, top, right, bottom;
  int width;
  int startX, startY;
  std::uint8_t chosenBits;
};

// A press on a choice puts the cursor there and is Enter; one outside the frame is Esc
// (the mode's panel says so).
Key PickByPointer(Editor& ed, const PickerPanel& panel, Key key) {
  const bool onChoice = key.X() >= panel.left && key.X() < panel.right + panel.width && key.Y() >= panel.top &&
                        key.Y() <= panel.bottom;
  if (key.Action() != PointerAction::kPress || !onChoice) return Key{};
  ed.console.PlaceCursor(std::min(key.X(), panel.right), key.Y());
  return key::kEnter;
}

// Moves the cursor over the panel until Enter or Esc, which it returns.
Key ChooseCell(Editor& ed, const PickerPanel& panel) {
  ed.state.mode.panel = CellRect{panel.left - 1, panel.top - 1, panel.right + panel.width, panel.bottom + 1};
  ed.console.PlaceCursor(panel.startX, panel.startY);
  Key key;
  do {
    key = WaitKey(ed);
    if (key.IsPointer()) {
      key = PickByPointer(ed, panel, key);
      continue;
    }
    int x = ed.console.CursorX();
    int y = ed.console.CursorY();
    // The code alone is tested: a typed H (72) moves the cursor up as Up does.
    switch (FinalCode(key)) {
      case scan::kUp: y = WrapStep(y, -1, panel.top, panel.bottom); break;
      case scan::kDown: y = WrapStep(y, 1, panel.top, panel.bottom); break;
      case scan::kLeft: x = WrapStep(x, -1, panel.left, panel.right); break;
      case scan::kRight: x = WrapStep(x, 1, panel.left, panel.right); break;
      default: break;
    }
    ed.console.PlaceCursor(x, y);
  } while (!IsEnterOrEsc(key));
  return key;
}

// Cells in the old attribute get it with the chosen bits taken from `chosen`.
void Recolour(Editor& ed, const PickerTarget& target, std::uint8_t chosen, std::uint8_t chosenBits) {
  const std::uint8_t oldAttr = target.wholeScreen ? ed.state.currentAttr
                                                  : ed.screen.AttrAt(target.anchorX, target.anchorY);
  const auto newAttr = static_cast<std::uint8_t>((chosen & chosenBits) | (oldAttr & ~chosenBits));
  const int x1 = target.wholeScreen ? 1 : target.anchorX;
  const int y1 = target.wholeScreen ? 1 : target.anchorY;
  ed.screen.RecolourRect(x1, y1, target.x2, target.y2, oldAttr, newAttr);
}

// The part both pickers share once their panel is drawn over the saved screen.
Key RunPicker(Editor& ed, const PickerTarget& target, const PickerPanel& panel) {
  const Key key = ChooseCell(ed, panel);
  const std::uint8_t chosen = ed.screen.AttrAt(ed.console.CursorX(), ed.console.CursorY());
  ed.screen.RestoreScreen(ed.state.backupImage());
  if (key == key::kEnter) Recolour(ed, target, chosen, panel.chosenBits);
  ed.console.PlaceCursor(target.anchorX, target.anchorY);
  return key;
}

}  // namespace

Key PickBackground(Editor& ed, const PickerTarget& target) {
  const ModeScope scope(ed.state.mode, mode::kBackground);
  // The panel opens on the side of the screen away from the anchor.
  const int p = target.anchorX <= 8 ? 75 : 3;
  ed.screen.SaveScreen(ed.state.backupImage());
  ed.screen.DrawFrame(p - 1, 1, p + 4, 10, 1, attr::kPanel);
  for (int i = 0; i < 8; ++i) {
    ed.screen.WriteAt(Compass::kEast, "    ", p, i + 2, static_cast<std::uint8_t>(i * 16 + 7));
  }
  return RunPicker(ed, target, {p, 2, p, 9, 4, p, 2, attr::kBackgroundMask});
}

Key PickForeground(Editor& ed, const PickerTarget& target) {
  const ModeScope scope(ed.state.mode, mode::kForeground);
  const int q = target.anchorX <= 10 ? 71 : 3;
  // The samples stand on the anchor's own background.
  const auto background = static_cast<std::uint8_t>(
      ed.screen.AttrAt(target.anchorX, target.anchorY) & attr::kBackgroundMask);
  ed.screen.SaveScreen(ed.state.backupImage());
  ed.screen.DrawFrame(q - 1, 1, q + 8, 6, 1, attr::kPanel);
  constexpr std::uint8_t kRowBits[4] = {0x00, 0x08, 0x80, 0x88};  // plain, bright, blink, both
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 8; ++i) {
      ed.screen.WriteAt(Compass::kEast, "B", q + i, row + 2,
                        static_cast<std::uint8_t>(background | i | kRowBits[row]));
    }
  }
  // The cursor starts on light grey, not blinking.
  return RunPicker(ed, target, {q, 2, q + 7, 5, 1, q + 7, 2, attr::kForegroundMask});
}

Key BlockColourMenu(Editor& ed, int x1, int y1) {
  const int x2 = ed.console.CursorX();
  const int y2 = ed.console.CursorY();
  if (x2 < x1 || y2 < y1) return Key{};
  const ModeScope scope(ed.state.mode, mode::kBlockColour);
  const PickerTarget block = PickerTarget::Block(x1, y1, x2, y2);
  ed.screen.SaveScreen(ed.state.toolImage());
  Key key;
  do {
    key = WaitKey(ed);
    // The code alone is tested, as in the pickers: a typed "0" (48) is Alt-B.
    const std::uint8_t code = FinalCode(key);
    if (code == scan::kAltB) {
      PickBackground(ed, block);
    } else if (code == scan::kAltF) {
      PickForeground(ed, block);
    } else {
      OpenToolPanel(ed, code);
    }
  } while (!IsEnterOrEsc(key));
  if (key == key::kEsc) ed.screen.RestoreScreen(ed.state.toolImage());
  return key;
}

}  // namespace vorlay
