// The frame tool: a frame with its top-left corner at the cursor, sized live over the
// design kept in backupImage, and the style cycle that restyles it in place. A frame
// always lies on the screen and is at least 3 by 3 cells (spanX and spanY >= 2). The pointer
// takes the bottom-right corner where it is pressed or held.
#include "tools/frame_tool.h"

#include <algorithm>

#include "core/panels.h"
#include "screen/strings.h"
#include "tools/char_chart.h"

namespace vorlay {

namespace {

// The frame always takes the colour of the cell under its top-left corner.
std::uint8_t CornerAttr(const Editor& ed, const FrameGeometry& frame) {
  return ed.screen.AttrAt(frame.x1, frame.y1);
}

// Puts back the design under the old frame's outline; its inside was never drawn over,
// so restoring the four edges costs cells in proportion to the border, not the area.
void RemoveFrame(Editor& ed, const FrameGeometry& g) {
  const ScreenImage& backup = ed.state.backupImage();
  const int x2 = g.x1 + g.spanX;
  const int y2 = g.y1 + g.spanY;
  ed.screen.PutImageRect(backup, g.x1, g.y1, x2, g.y1, g.x1, g.y1);
  ed.screen.PutImageRect(backup, g.x1, y2, x2, y2, g.x1, y2);
  ed.screen.PutImageRect(backup, g.x1, g.y1 + 1, g.x1, y2 - 1, g.x1, g.y1 + 1);
  ed.screen.PutImageRect(backup, x2, g.y1 + 1, x2, y2 - 1, x2, g.y1 + 1);
}

void Redraw(Editor& ed, const FrameGeometry& old, const FrameGeometry& frame) {
  RemoveFrame(ed, old);
  DrawFrameOutline(ed, frame, ed.state.frameStyle, CornerAttr(ed, frame));
}

// Applies one extended key of the sizing loop; false for a key it does not handle.
bool SizeKey(Editor& ed, FrameGeometry& f, std::uint8_t scanCode) {
  switch (scanCode) {
    case scan::kLeft:
      if (f.spanX > 2) --f.spanX;
      return true;
    case scan::kRight:
      if (f.x1 + f.spanX < kScreenColumns) ++f.spanX;
      return true;
    case scan::kUp:
      if (f.spanY > 2) --f.spanY;
      return true;
    case scan::kDown:
      if (f.y1 + f.spanY < kScreenRows) ++f.spanY;
      return true;
    case scan::kHome:  // top-left corner to (1,1), bottom-right corner stays
      f = {1, 1, f.spanX + f.x1 - 1, f.spanY + f.y1 - 1};
      return true;
    case scan::kPgUp:  // top edge to row 1, right edge to column 80
      f = {f.x1, 1, kScreenColumns - f.x1, f.spanY + f.y1 - 1};
      return true;
    case scan::kEnd:  // left edge to column 1, bottom edge to row 25
      f = {1, f.y1, f.spanX + f.x1 - 1, kScreenRows - f.y1};
      return true;
    case scan::kPgDn:  // bottom-right corner to (80,25)
      f = {f.x1, f.y1, kScreenColumns - f.x1, kScreenRows - f.y1};
      return true;
    case scan::kF2:
      PickFrameStyle(ed);
      return true;
    default:
      return OpenToolPanel(ed, scanCode);
  }
}

// The pointer pressed or held on a cell takes the bottom-right corner there, as far as the
// frame stays 3 by 3 at least; its top-left corner stays.
bool PointerCorner(FrameGeometry& f, Key key) {
  if (key.Action() == PointerAction::kRelease) return false;
  f.spanX = std::max(key.X() - f.x1, 2);
  f.spanY = std::max(key.Y() - f.y1, 2);
  return true;
}

}  // namespace

void DrawFrameOutline(Editor& ed, const FrameGeometry& frame, std::uint16_t style,
                      std::uint8_t attr) {
  ed.screen.DrawFrame(frame.x1, frame.y1, frame.x1 + frame.spanX, frame.y1 + frame.spanY, style,
                      attr);
}

Key FrameTool(Editor& ed) {
  FrameGeometry frame{ed.console.CursorX(), ed.console.CursorY(), 2, 2};
  if (frame.x1 + 2 > kScreenColumns || frame.y1 + 2 > kScreenRows) return Key{};
  ed.screen.SaveScreen(ed.state.backupImage());
  DrawFrameOutline(ed, frame, ed.state.frameStyle, CornerAttr(ed, frame));
  return SizeFrame(ed, frame);
}

Key SizeFrame(Editor& ed, FrameGeometry& frame) {
  const ModeScope scope(ed.state.mode, mode::kFrame);
  Key key;
  do {
    const FrameGeometry old = frame;
    key = ed.console.ReadKey();
    if (key.IsPointer()) {
      if (PointerCorner(frame, key)) Redraw(ed, old, frame);
    } else if (key.IsExtended()) {
      if (SizeKey(ed, frame, key.Code())) Redraw(ed, old, frame);
    } else if (UpperChar(static_cast<char>(key.Code())) == 'S') {
      CycleFrameStyle(ed, frame);
    } else if (key == key::kEsc) {
      ed.screen.RestoreScreen(ed.state.backupImage());
    }
  } while (!IsEnterOrEsc(key));
  return key;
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

Key CycleFrameStyle(Editor& ed, const FrameGeometry& frame) {
  EditorState& st = ed.state;
  const ModeScope scope(st.mode, mode::kStyle);
  const std::uint8_t startStyle = st.frameStyle;
  const std::uint8_t attr = CornerAttr(ed, frame);
  Key key;
  do {
    key = WaitKey(ed);
    // The code alone is tested: a typed H (72) steps up as Up does, a typed ";" opens help.
    switch (FinalCode(key)) {
      case scan::kUp:
        st.frameStyle = st.frameStyle == 255 ? 1 : static_cast<std::uint8_t>(st.frameStyle + 1);
        DrawFrameOutline(ed, frame, st.frameStyle, attr);
        break;
      case scan::kDown:
        // 0 is no style of the cycle: it steps down to 255 as 1 does.
        st.frameStyle = st.frameStyle >= 2 ? static_cast<std::uint8_t>(st.frameStyle - 1) : 255;
        DrawFrameOutline(ed, frame, st.frameStyle, attr);
        break;
      case scan::kF1:
        ShowHelp(ed);
        break;
      default:
        break;
    }
  } while (!IsEnterOrEsc(key));
  if (key == key::kEsc) {
    st.frameStyle = startStyle;
    DrawFrameOutline(ed, frame, st.frameStyle, attr);
  }
  return key;
}

}  // namespace vorlay
