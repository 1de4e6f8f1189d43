// Background and foreground colour pickers and the block colour menu. Recolouring is
// attribute replacement: in the target rectangle, cells whose attribute equals the old
// one get it with only the chosen bits replaced.
#pragma once

#include "core/editor.h"

namespace vorlay {

// What a picker recolours. The anchor is a block's top-left cell, whose attribute is the
// old one, or the cursor when the whole screen is recoloured, whose old attribute is
// currentAttr. The panel opens on the side away from the anchor, and the cursor returns
// to it.
struct PickerTarget {
  int anchorX, anchorY;
  int x2, y2;  // the block's bottom-right corner; the whole screen's is (80, 25)
  bool wholeScreen;

  static PickerTarget Block(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, false}; }
  static PickerTarget WholeScreen(int cursorX, int cursorY) {
    return {cursorX, cursorY, kScreenColumns, kScreenRows, true};
  }
};

// Each returns the key that closed it, Enter (recoloured) or Esc.
Key PickBackground(Editor& ed, const PickerTarget& target);
Key PickForeground(Editor& ed, const PickerTarget& target);
// The menu for the block from (x1, y1) to the cursor: Alt-B and Alt-F pick, Enter keeps,
// Esc undoes every pick. A block left of or above its start is no block: nothing happens.
Key BlockColourMenu(Editor& ed, int x1, int y1);

}  // namespace vorlay
