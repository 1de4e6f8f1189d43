// Block mode: marking from the cursor's cell to the opposite corner, then one action on
// the block: move or copy it with the arrows, clear it, recolour it, or restyle, take up
// or draw a frame on its outline. Every action checks the block's size first, so nothing
// is ever drawn off the screen; move and copy never step past an edge the block touches.
#include "tools/block_mode.h"

#include "core/cursor_keys.h"
#include "core/panels.h"
#include "cells/keys.h"
#include "screen/strings.h"
#include "tools/colour_pickers.h"
#include "tools/frame_tool.h"

namespace vorlay {

namespace {

bool IsActionKey(std::uint8_t code) {
  switch (code) {
    case key::kEsc:
    case 'M':
    case 'C':
    case 'D':
    case 'A':
    case 'S':
    case 'B':
    case key::kF2:  // also a typed "<", which shares the code
      return true;
    default:
      return false;
  }
}

void MarkingKey(Editor& ed) {
  if (MoveCursorByKey(ed, ed.state.lastKey) != CursorKey::kNone) return;
  if (ed.state.lastKey == key::kF1) {
    ShowHelp(ed);
  } else if (ed.state.lastKey == key::kF3) {
    ShowStatus(ed);
  }
}

// Reads keys until one ends the marking; its code, upper-cased, is left in lastKey.
void MarkBlock(Editor& ed) {
  EditorState& st = ed.state;
  do {
    st.lastKey = ed.console.ReadKey();
    if (st.lastKey == key::kExtended) {
      st.lastKey = ed.console.ReadKey();
      MarkingKey(ed);
      // A scan code must not pass for a letter (Right's 77 is "M"); F2 keeps its 60.
      if (st.lastKey != key::kF2) st.lastKey = 0;
    }
    st.lastKey = static_cast<std::uint8_t>(UpperChar(static_cast<char>(st.lastKey)));
  } while (!IsActionKey(st.lastKey));
}

// Frames on the outline need at least 3 by 3 cells; sets spanX and spanY when they fit.
bool FrameSpanFromCursor(Editor& ed) {
  EditorState& st = ed.state;
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  if (x < st.blockX1 + 2 || y < st.blockY1 + 2) return false;
  st.spanX = static_cast<std::int16_t>(x - st.blockX1);
  st.spanY = static_cast<std::int16_t>(y - st.blockY1);
  return true;
}

void DrawOutline(Editor& ed, int x1, int y1, int spanX, int spanY, std::uint16_t style,
                 std::uint8_t attr) {
  ed.screen.DrawFrame(x1, y1, x1 + spanX, y1 + spanY, style, attr);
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
void TakeUpFrame(Editor& ed) {
  EditorState& st = ed.state;
  if (!FrameSpanFromCursor(ed)) return;
  const int startX = st.blockX1, startY = st.blockY1, startSpanX = st.spanX, startSpanY = st.spanY;
  const int cursorX = ed.console.CursorX(), cursorY = ed.console.CursorY();
  st.workText = ed.screen.ReadScreenText(Flow::kAcross, st.blockX1, st.blockY1, 1);
  ed.console.PlaceCursor(cursorX, cursorY);  // reading moved it
  st.frameStyle = StyleFromCorner(static_cast<std::uint8_t>(st.workText[0]));
  const std::uint8_t attr = ed.screen.AttrAt(cursorX, cursorY);
  DrawOutline(ed, startX, startY, startSpanX, startSpanY, kBlank, attr);
  ed.screen.SaveScreen(st.backupImage());
  DrawOutline(ed, startX, startY, startSpanX, startSpanY, st.frameStyle, attr);
  SizeFrame(ed);
  // Esc has put back the design without the frame: the frame returns to where it was.
  if (st.lastKey == key::kEsc) {
    DrawOutline(ed, startX, startY, startSpanX, startSpanY, st.frameStyle, attr);
  }
}

// F2: a frame of a chart character around the block; any key but Enter or Esc picks again.
void CharacterFrame(Editor& ed) {
  EditorState& st = ed.state;
  if (!FrameSpanFromCursor(ed)) return;
  ed.screen.SaveScreen(st.backupImage());
  do {
    PickFrameStyle(ed);
    DrawOutline(ed, st.blockX1, st.blockY1, st.spanX, st.spanY, st.frameStyle,
                ed.screen.AttrAt(st.blockX1, st.blockY1));
    WaitKey(ed);
  } while (st.lastKey != key::kEnter && st.lastKey != key::kEsc);
  if (st.lastKey == key::kEsc) ed.screen.RestoreScreen(st.backupImage());
}

// One arrow step of a move or copy: the block goes one cell on, and the strip it leaves
// comes back from the backup, which MoveRect's blanks would otherwise show.
void StepBlock(Editor& ed, int dx, int dy) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  st.targetX = static_cast<std::int16_t>(st.blockX1 + dx);
  st.targetY = static_cast<std::int16_t>(st.blockY1 + dy);
  screen.MoveRect(st.blockX1, st.blockY1, st.blockX2, st.blockY2, st.targetX, st.targetY,
                  screen.AttrAt(st.blockX1, st.blockY1));
  // The strip left behind is the block's trailing column or row before the step.
  int x1 = st.blockX1, y1 = st.blockY1, x2 = st.blockX2, y2 = st.blockY2;
  if (dx < 0) x1 = x2;
  if (dx > 0) x2 = x1;
  if (dy < 0) y1 = y2;
  if (dy > 0) y2 = y1;
  screen.PutImageRect(st.backupImage(), x1, y1, x2, y2, x1, y1);
  st.blockX1 = st.targetX;
  st.blockY1 = st.targetY;
  st.blockX2 = static_cast<std::int16_t>(st.blockX2 + dx);
  st.blockY2 = static_cast<std::int16_t>(st.blockY2 + dy);
}

}  // namespace

void BlockMode(Editor& ed) {
  EditorState& st = ed.state;
  st.blockX1 = static_cast<std::int16_t>(ed.console.CursorX());
  st.blockY1 = static_cast<std::int16_t>(ed.console.CursorY());
  MarkBlock(ed);
  switch (st.lastKey) {
    case 'M':
    case 'C':
      MoveBlock(ed);
      break;
    case 'D':
      ClearBlock(ed);
      break;
    case 'A':
      BlockColourMenu(ed);
      break;
    case 'S':
      if (FrameSpanFromCursor(ed)) CycleFrameStyle(ed);
      break;
    case 'B':
      TakeUpFrame(ed);
      break;
    case key::kF2:
      CharacterFrame(ed);
      break;
    default:  // Esc
      break;
  }
  st.lastKey = 0;
}

void MoveBlock(Editor& ed) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  st.blockX2 = static_cast<std::int16_t>(ed.console.CursorX());
  st.blockY2 = static_cast<std::int16_t>(ed.console.CursorY());
  if (st.blockX2 < st.blockX1 || st.blockY2 < st.blockY1) return;
  ScreenImage& backup = st.backupImage();
  screen.SaveScreen(backup);
  const int startX = st.blockX1, startY = st.blockY1;
  st.targetX = st.blockX1;
  st.targetY = st.blockY1;
  const std::uint8_t startAttr = screen.AttrAt(st.blockX1, st.blockY1);
  // A move empties the block's old place in the backup; a copy leaves it standing.
  if (st.lastKey == 'M') {
    const std::string blanks = RepeatChar(' ', st.blockX2 - st.blockX1 + 1);
    for (int y = st.blockY1; y <= st.blockY2; ++y) {
      ScreenLib::WriteToImage(backup, Flow::kAcross, blanks, st.blockX1, y, startAttr);
    }
  }
  do {
    // Only the final code counts here, as wherever lastKey is tested: a typed K is Left.
    WaitKey(ed);
    switch (st.lastKey) {
      case key::kLeft: if (st.blockX1 > 1) StepBlock(ed, -1, 0); break;
      case key::kRight: if (st.blockX2 < kScreenColumns) StepBlock(ed, 1, 0); break;
      case key::kUp: if (st.blockY1 > 1) StepBlock(ed, 0, -1); break;
      case key::kDown: if (st.blockY2 < kScreenRows) StepBlock(ed, 0, 1); break;
      case key::kF1: ShowHelp(ed); break;
      case key::kF3: ShowStatus(ed); break;
      default: break;
    }
  } while (st.lastKey != key::kEnter && st.lastKey != key::kEsc);
  if (st.lastKey == key::kEsc) {
    // The block goes back into the backup at its old place, which undoes a move as well.
    screen.GetScreenRect(backup, st.blockX1, st.blockY1, st.blockX2, st.blockY2, startX, startY);
    screen.RestoreScreen(backup);
  }
  st.lastKey = 0;
}

void ClearBlock(Editor& ed) {
  const EditorState& st = ed.state;
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  if (x < st.blockX1 || y < st.blockY1) return;
  ed.screen.ClearRect(st.blockX1, st.blockY1, x, y, st.currentAttr);
}

}  // namespace vorlay
