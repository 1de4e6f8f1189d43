// Block mode: marking from the cursor's cell (or where the pointer was pressed) to the
// opposite corner, then one action on the block: move or copy it with the arrows, clear it, recolour it, or restyle, take up
// or draw a frame on its outline. Every action checks the block's size first, so nothing
// is ever drawn off the screen; move and copy never step past an edge the block touches.
#include "tools/block_mode.h"

#include <optional>

#include "core/cursor_keys.h"
#include "core/panels.h"
#include "screen/strings.h"
#include "tools/colour_pickers.h"
#include "tools/frame_tool.h"

namespace vorlay {

namespace {

// The action a marking key asks for: a letter upper-cased, or F2's code 60, which a typed
// "<" shares and which therefore draws a character frame too. Any other extended key asks
// for none: a scan code must not pass for a letter (Right's 77 is "M").
std::uint8_t BlockAction(Key key) {
  if (key.IsExtended()) return key == key::kF2 ? FinalCode(key) : 0;
  return static_cast<std::uint8_t>(UpperChar(static_cast<char>(FinalCode(key))));
}

bool IsActionKey(std::uint8_t action) {
  switch (action) {
    case code::kEsc:
    case 'M':
    case 'C':
    case 'D':
    case 'A':
    case 'S':
    case 'B':
    case scan::kF2:
      return true;
    default:
      return false;
  }
}

// Reads keys, moving the cursor, until one asks for an action; returns that key. The
// block grows from (x1, y1). The pointer, pressed, held or let go, takes the cursor along.
Key MarkBlock(Editor& ed, int x1, int y1) {
  const ModeScope scope(ed.state.mode, mode::kMarking, std::make_pair(x1, y1));
  Key key;
  do {
    key = ed.console.ReadKey();
    if (key.IsPointer()) {
      ed.console.PlaceCursor(key.X(), key.Y());
    } else if (key.IsExtended() && MoveCursorByKey(ed, key.Code()) == CursorKey::kNone) {
      OpenToolPanel(ed, key.Code());
    }
  } while (!IsActionKey(BlockAction(key)));
  return key;
}

// The block's outline as a frame from (x1, y1) to the cursor, when it is at least 3 by 3.
std::optional<FrameGeometry> OutlineToCursor(const Editor& ed, int x1, int y1) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  if (x < x1 + 2 || y < y1 + 2) return std::nullopt;
  return FrameGeometry{x1, y1, x - x1, y - y1};
}

// A top-left corner of one of the line styles stands for that style, any other
// character for a frame drawn in that character; codes 0-4 read here are taken as the
// style numbers they share a byte with, as a picked code is.
std::uint8_t StyleFromCorner(std::uint8_t corner) {
  switch (corner) {
    case 218: return 1;
    case 201: return 2;
    case 214: return 3;
    case 213: return 4;
    default: return corner;
  }
}

// B: lifts the frame off the block's outline and hands it to the sizing loop.
Key TakeUpFrame(Editor& ed, const FrameGeometry& start) {
  EditorState& st = ed.state;
  const int cursorX = ed.console.CursorX(), cursorY = ed.console.CursorY();
  const std::string corner = ed.screen.ReadScreenText(Flow::kAcross, start.x1, start.y1, 1);
  ed.console.PlaceCursor(cursorX, cursorY);  // reading moved it
  st.frameStyle = StyleFromCorner(static_cast<std::uint8_t>(corner[0]));
  const std::uint8_t attr = ed.screen.AttrAt(cursorX, cursorY);
  DrawFrameOutline(ed, start, kBlank, attr);
  ed.screen.SaveScreen(st.backupImage());
  DrawFrameOutline(ed, start, st.frameStyle, attr);
  FrameGeometry frame = start;
  const Key key = SizeFrame(ed, frame);
  // Esc has put back the design without the frame: the frame returns to where it was.
  if (key == key::kEsc) DrawFrameOutline(ed, start, st.frameStyle, attr);
  return key;
}

// F2: a frame of a chart character around the block; any key but Enter or Esc picks again.
Key CharacterFrame(Editor& ed, const FrameGeometry& outline) {
  const ModeScope scope(ed.state.mode, mode::kFrame);
  ed.screen.SaveScreen(ed.state.backupImage());
  Key key;
  do {
    PickFrameStyle(ed);
    DrawFrameOutline(ed, outline, ed.state.frameStyle, ed.screen.AttrAt(outline.x1, outline.y1));
    key = WaitKey(ed);
  } while (!IsEnterOrEsc(key));
  if (key == key::kEsc) ed.screen.RestoreScreen(ed.state.backupImage());
  return key;
}

// The corners of the block that moves or is copied.
struct BlockRect {
  int x1, y1, x2, y2;
};

// One arrow step of a move or copy: the block goes one cell on, and the strip it leaves
// comes back from the backup, which MoveRect's blanks would otherwise show.
void StepBlock(Editor& ed, BlockRect& block, int dx, int dy) {
  ScreenLib& screen = ed.screen;
  screen.MoveRect(block.x1, block.y1, block.x2, block.y2, block.x1 + dx, block.y1 + dy,
                  screen.AttrAt(block.x1, block.y1));
  // The strip left behind is the block's trailing column or row before the step.
  BlockRect strip = block;
  if (dx < 0) strip.x1 = strip.x2;
  if (dx > 0) strip.x2 = strip.x1;
  if (dy < 0) strip.y1 = strip.y2;
  if (dy > 0) strip.y2 = strip.y1;
  screen.PutImageRect(ed.state.backupImage(), strip.x1, strip.y1, strip.x2, strip.y2, strip.x1,
                      strip.y1);
  block = {block.x1 + dx, block.y1 + dy, block.x2 + dx, block.y2 + dy};
}

}  // namespace

Key BlockMode(Editor& ed) { return BlockModeFrom(ed, ed.console.CursorX(), ed.console.CursorY()); }

Key BlockModeFrom(Editor& ed, int x1, int y1) {
  const Key marking = MarkBlock(ed, x1, y1);
  const std::optional<FrameGeometry> outline = OutlineToCursor(ed, x1, y1);
  switch (BlockAction(marking)) {
    case 'M': return MoveBlock(ed, x1, y1, BlockMove::kMove);
    case 'C': return MoveBlock(ed, x1, y1, BlockMove::kCopy);
    case 'D': ClearBlock(ed, x1, y1); break;
    case 'A': return BlockColourMenu(ed, x1, y1);
    case 'S': if (outline) return CycleFrameStyle(ed, *outline); break;
    case 'B': if (outline) return TakeUpFrame(ed, *outline); break;
    case scan::kF2: if (outline) return CharacterFrame(ed, *outline); break;
    default: break;  // Esc
  }
  return marking;
}

Key MoveBlock(Editor& ed, int x1, int y1, BlockMove how) {
  ScreenLib& screen = ed.screen;
  BlockRect block{x1, y1, ed.console.CursorX(), ed.console.CursorY()};
  if (block.x2 < block.x1 || block.y2 < block.y1) return Key{};
  const ModeScope scope(ed.state.mode, how == BlockMove::kMove ? mode::kMove : mode::kCopy);
  ScreenImage& backup = ed.state.backupImage();
  screen.SaveScreen(backup);
  // A move empties the block's old place in the backup; a copy leaves it standing.
  if (how == BlockMove::kMove) {
    const std::uint8_t startAttr = screen.AttrAt(x1, y1);
    const std::string blanks = RepeatChar(' ', block.x2 - block.x1 + 1);
    for (int y = block.y1; y <= block.y2; ++y) {
      ScreenLib::WriteToImage(backup, Flow::kAcross, blanks, block.x1, y, startAttr);
    }
  }
  Key key;
  do {
    key = WaitKey(ed);
    // The code alone is tested: a typed K (75) steps left as Left does.
    switch (FinalCode(key)) {
      case scan::kLeft: if (block.x1 > 1) StepBlock(ed, block, -1, 0); break;
      case scan::kRight: if (block.x2 < kScreenColumns) StepBlock(ed, block, 1, 0); break;
      case scan::kUp: if (block.y1 > 1) StepBlock(ed, block, 0, -1); break;
      case scan::kDown: if (block.y2 < kScreenRows) StepBlock(ed, block, 0, 1); break;
      default: OpenToolPanel(ed, FinalCode(key)); break;
    }
  } while (!IsEnterOrEsc(key));
  if (key == key::kEsc) {
    // The block goes back into the backup at its old place, which undoes a move as well.
    screen.GetScreenRect(backup, block.x1, block.y1, block.x2, block.y2, x1, y1);
    screen.RestoreScreen(backup);
  }
  return key;
}

void ClearBlock(Editor& ed, int x1, int y1) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  if (x < x1 || y < y1) return;
  ed.screen.ClearRect(x1, y1, x, y, ed.state.currentAttr);
}

}  // namespace vorlay
