// The frame tool: a frame with its top-left corner at the cursor, sized live over the
// design kept in backupImage, and the style cycle that restyles it in place. A frame
// always lies on the screen and is at least 3 by 3 cells (spanX and spanY >= 2).
#include "tools/frame_tool.h"

#include "core/panels.h"
#include "cells/keys.h"
#include "screen/strings.h"
#include "tools/char_chart.h"

namespace vorlay {

namespace {

struct Geometry {
  int x1, y1, spanX, spanY;
};

Geometry CurrentGeometry(const EditorState& st) {
  return {st.blockX1, st.blockY1, st.spanX, st.spanY};
}

// The frame always takes the colour of the cell under its top-left corner.
void DrawCurrentFrame(Editor& ed, std::uint8_t attr) {
  const EditorState& st = ed.state;
  ed.screen.DrawFrame(st.blockX1, st.blockY1, st.blockX1 + st.spanX, st.blockY1 + st.spanY,
                      st.frameStyle, attr);
}

// Puts back the design under the old frame's outline; its inside was never drawn over,
// so restoring the four edges costs cells in proportion to the border, not the area.
void RemoveFrame(Editor& ed, const Geometry& g) {
  const ScreenImage& backup = ed.state.backupImage();
  const int x2 = g.x1 + g.spanX;
  const int y2 = g.y1 + g.spanY;
  ed.screen.PutImageRect(backup, g.x1, g.y1, x2, g.y1, g.x1, g.y1);
  ed.screen.PutImageRect(backup, g.x1, y2, x2, y2, g.x1, y2);
  ed.screen.PutImageRect(backup, g.x1, g.y1 + 1, g.x1, y2 - 1, g.x1, g.y1 + 1);
  ed.screen.PutImageRect(backup, x2, g.y1 + 1, x2, y2 - 1, x2, g.y1 + 1);
}

void Redraw(Editor& ed, const Geometry& old) {
  RemoveFrame(ed, old);
  const EditorState& st = ed.state;
  DrawCurrentFrame(ed, ed.screen.AttrAt(st.blockX1, st.blockY1));
}

// Applies one extended key of the sizing loop; false for a key it does not handle.
bool SizeKey(Editor& ed) {
  EditorState& st = ed.state;
  switch (st.lastKey) {
    case key::kLeft:
      if (st.spanX > 2) --st.spanX;
      return true;
    case key::kRight:
      if (st.blockX1 + st.spanX < kScreenColumns) ++st.spanX;
      return true;
    case key::kUp:
      if (st.spanY > 2) --st.spanY;
      return true;
    case key::kDown:
      if (st.blockY1 + st.spanY < kScreenRows) ++st.spanY;
      return true;
    case key::kHome:  // top-left corner to (1,1), bottom-right corner stays
      st.spanX = static_cast<std::int16_t>(st.spanX + st.blockX1 - 1);
      st.spanY = static_cast<std::int16_t>(st.spanY + st.blockY1 - 1);
      st.blockX1 = 1;
      st.blockY1 = 1;
      return true;
    case key::kPgUp:  // top edge to row 1, right edge to column 80
      st.spanX = static_cast<std::int16_t>(kScreenColumns - st.blockX1);
      st.spanY = static_cast<std::int16_t>(st.spanY + st.blockY1 - 1);
      st.blockY1 = 1;
      return true;
    case key::kEnd:  // left edge to column 1, bottom edge to row 25
      st.spanX = static_cast<std::int16_t>(st.spanX + st.blockX1 - 1);
      st.spanY = static_cast<std::int16_t>(kScreenRows - st.blockY1);
      st.blockX1 = 1;
      return true;
    case key::kPgDn:  // bottom-right corner to (80,25)
      st.spanX = static_cast<std::int16_t>(kScreenColumns - st.blockX1);
      st.spanY = static_cast<std::int16_t>(kScreenRows - st.blockY1);
      return true;
    case key::kF1:
      ShowHelp(ed);
      return true;
    case key::kF2:
      PickFrameStyle(ed);
      return true;
    case key::kF3:
      ShowStatus(ed);
      return true;
    default:
      return false;
  }
}

}  // namespace

void FrameTool(Editor& ed) {
  EditorState& st = ed.state;
  st.spanX = 2;
  st.spanY = 2;
  st.blockX1 = static_cast<std::int16_t>(ed.console.CursorX());
  st.blockY1 = static_cast<std::int16_t>(ed.console.CursorY());
  if (st.blockX1 + 2 <= kScreenColumns && st.blockY1 + 2 <= kScreenRows) {
    ed.screen.SaveScreen(st.backupImage());
    DrawCurrentFrame(ed, ed.screen.AttrAt(st.blockX1, st.blockY1));
    SizeFrame(ed);
  }
  st.lastKey = 0;
}

void SizeFrame(Editor& ed) {
  EditorState& st = ed.state;
  do {
    const Geometry old = CurrentGeometry(st);
    st.lastKey = ed.console.ReadKey();
    if (st.lastKey != key::kExtended) {
      if (UpperChar(static_cast<char>(st.lastKey)) == 'S') {
        CycleFrameStyle(ed);
      } else if (st.lastKey == key::kEsc) {
        ed.screen.RestoreScreen(st.backupImage());
      }
    } else {
      st.lastKey = ed.console.ReadKey();
      if (SizeKey(ed)) Redraw(ed, old);
    }
  } while (st.lastKey != key::kEnter && st.lastKey != key::kEsc);
}

void PickFrameStyle(Editor& ed) {
  EditorState& st = ed.state;
  PickChar(ed);
  // A picked code 1-4 is taken as that line style: the byte cannot tell them apart.
  if (st.charPicked) {
    st.frameStyle = st.pickedChar;
    st.charPicked = false;
  }
}

void CycleFrameStyle(Editor& ed) {
  EditorState& st = ed.state;
  const std::uint8_t startStyle = st.frameStyle;
  const std::uint8_t attr = ed.screen.AttrAt(st.blockX1, st.blockY1);
  do {
    // Only the final code counts here, as wherever lastKey is tested: a typed H is Up.
    WaitKey(ed);
    if (st.lastKey == key::kUp) {
      st.frameStyle = st.frameStyle == 255 ? 1 : static_cast<std::uint8_t>(st.frameStyle + 1);
      DrawCurrentFrame(ed, attr);
    } else if (st.lastKey == key::kDown) {
      // 0 is no style of the cycle: it steps down to 255 as 1 does.
      st.frameStyle = st.frameStyle >= 2 ? static_cast<std::uint8_t>(st.frameStyle - 1) : 255;
      DrawCurrentFrame(ed, attr);
    } else if (st.lastKey == key::kF1) {
      ShowHelp(ed);
    }
  } while (st.lastKey != key::kEnter && st.lastKey != key::kEsc);
  if (st.lastKey == key::kEsc) {
    st.frameStyle = startStyle;
    DrawCurrentFrame(ed, attr);
  }
  st.lastKey = 0;
}

}  // namespace vorlay
