// Typing, Backspace, Enter, cursor movement and run jumps in the edit loop.
#include <gtest/gtest.h>

#include <vector>

#include "cells/keys.h"
#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// These are the defaults the other tests in this file build on, above all attribute 07 on a blank
// screen: a cell no test has painted is expected to read 07.
TEST(EditLoop, StartsBlankWithTheCursorInTheMiddle) {
  EditorRig rig;
  rig.Start();
  EXPECT_EQ(rig.Cursor(), std::make_pair(40, 13));
  EXPECT_EQ(TextSnapshot(rig.video), TextSnapshot(Video()));
  EXPECT_EQ(rig.ed.state.currentAttr, 0x07) << "the attribute under the cursor";
  EXPECT_EQ(rig.ed.state.frameStyle, 1);
  EXPECT_FALSE(rig.ed.state.quitRequested || rig.ed.state.charPicked);
  EXPECT_EQ(rig.ed.state.fileName, "");
  EXPECT_EQ(rig.ed.state.screenNumber, 1);
  EXPECT_EQ(rig.ed.state.screenCount, 1);
}

// Keys pressed with the cursor at (x, y), and where they must leave it.
struct CursorCase {
  const char* name;
  int x, y;
  // Key names in the notation PushKeys reads; a single letter such as a is typed as itself.
  const char* keys;
  int wantX, wantY;
};

// Runs each case in an editor of its own, so neither the screen nor the cursor of one row can
// affect the next. The cursor is set after arrange has painted, which leaves arrange free to move
// it. As a plain function pointer, arrange can be a lambda only if it captures nothing.
void ExpectCursorMoves(const std::vector<CursorCase>& cases, void (*arrange)(Video&)) {
  for (const CursorCase& c : cases) {
    EditorRig rig;
    rig.Start();
    arrange(rig.video);
    rig.video.SetCursor(c.x, c.y);
    PushKeys(rig, c.keys);
    rig.Run();
    EXPECT_EQ(rig.Cursor(), std::make_pair(c.wantX, c.wantY)) << c.name;
  }
}

// The arrows wrap inside their own row or column: Left from (1,7) gives (80,7), not (80,6). Typing
// and Enter go on to the next row instead, and from row 25 to the top. Backspace does neither and
// stays in column 1.
TEST(EditLoop, CursorMovesAndWrapsAsEachKeySays) {
  ExpectCursorMoves({
      {"Left", 40, 13, "Left", 39, 13},
      {"Left in column 1 wraps within the row", 1, 7, "Left", 80, 7},
      {"Right in column 80 wraps within the row", 80, 7, "Right", 1, 7},
      {"Up on row 1 wraps within the column", 12, 1, "Up", 12, 25},
      {"Down on row 25 wraps within the column", 12, 25, "Down", 12, 1},
      {"Down", 12, 5, "Down", 12, 6},
      {"Home", 33, 9, "Home", 1, 1},
      {"End", 33, 9, "End", 1, 25},
      {"PgUp", 33, 9, "PgUp", 80, 1},
      {"PgDn", 33, 9, "PgDn", 80, 25},
      {"Enter", 33, 9, "Enter", 1, 10},
      {"Enter on row 25 goes to the top", 33, 25, "Enter", 1, 1},
      {"typing in column 80 goes on in the next row", 80, 9, "a", 1, 10},
      {"typing into the last cell goes on at the top", 80, 25, "a", 1, 1},
      {"Backspace", 33, 9, "Backspace", 32, 9},
      {"Backspace in column 1 stays", 1, 9, "Backspace", 1, 9},
  }, [](Video&) {});
}

TEST(EditLoop, TypedTextTakesTheColourOfTheCellItReplaces) {
  EditorRig rig;
  rig.Start();
  // Two cells are painted for three letters: H and i land in columns 40 and 41 and take 1E, while
  // ! lands in column 42, still in the default 07. That gives the 1E1E07 expected below.
  Put(rig.video, 40, 13, "  ", 0x1E);
  rig.Keys("Hi!");
  rig.Run();
  EXPECT_EQ(RowText(rig.video, 13), std::string(39, ' ') + "Hi!");
  EXPECT_EQ(AttrRegion(rig.video, 40, 13, 42, 13), "1E1E07\n");
  EXPECT_EQ(rig.Cursor(), std::make_pair(43, 13));
}

// The colour has to be picked up after the cursor has wrapped, not before. x fills the cell at the
// row's end and keeps its 4F; y then lands in the first cell of the next row and must take that
// cell's 5A. If the attribute were carried along, y would show 4F.
TEST(EditLoop, TypingPastTheEndOfARowTakesTheColourThere) {
  struct Case {
    const char* name;
    int x, y, nextX, nextY;
  };
  for (const Case& c : {Case{"end of row 9", 80, 9, 1, 10}, Case{"last cell", 80, 25, 1, 1}}) {
    EditorRig rig;
    rig.Start();
    Put(rig.video, c.x, c.y, " ", 0x4F);
    Put(rig.video, c.nextX, c.nextY, " ", 0x5A);
    rig.video.SetCursor(c.x, c.y);
    rig.Keys("xy");
    rig.Run();
    // The second region is two cells wide, so the blank after y shows that nothing was typed
    // beyond it.
    EXPECT_EQ(TextRegion(rig.video, c.x, c.y, c.x, c.y) + TextRegion(rig.video, c.nextX, c.nextY, c.nextX + 1, c.nextY),
              "x\ny \n")
        << c.name;
    EXPECT_EQ(AttrRegion(rig.video, c.x, c.y, c.x, c.y) + AttrRegion(rig.video, c.nextX, c.nextY, c.nextX, c.nextY),
              "4F\n5A\n")
        << c.name;
    EXPECT_EQ(rig.Cursor(), std::make_pair(c.nextX + 1, c.nextY)) << c.name;
  }
}

TEST(EditLoop, EveryCodeFrom32UpIsTypedAsItself) {
  EditorRig rig;
  rig.Start();
  rig.video.SetCursor(1, 1);
  for (int code = 32; code <= 255; ++code) rig.Type(static_cast<std::uint8_t>(code));
  rig.Run();
  for (int code = 32; code <= 255; ++code) {
    // A cell is two bytes, character first and attribute second, and typing began in the first
    // cell. Code 65 is the 34th typed and so stands at offset 33 * 2 = 66.
    EXPECT_EQ(rig.video.ReadByte((code - 32) * 2), code) << "code " << code;
  }
  // 224 cells are two full rows of 80 and 64 more, so the cursor rests in column 65 of row 3.
  EXPECT_EQ(rig.Cursor(), std::make_pair(65, 3));  // 224 cells typed
}

TEST(EditLoop, BackspaceBlanksTheCellToTheLeftInItsOwnColourAndStopsAtColumn1) {
  EditorRig rig;
  rig.Start();
  Put(rig.video, 80, 3, "Z", 0x2F);
  Put(rig.video, 1, 4, "a", 0x1E);
  Put(rig.video, 2, 4, "b", 0x3A);
  // Column 3 is one past the b. The first Backspace blanks b and leaves its 3A in place. Of the
  // three that follow, the first blanks a and reaches column 1 and the other two must do nothing,
  // which the Z at the end of row 3 would betray.
  rig.video.SetCursor(3, 4);
  PushKeys(rig, "Backspace");
  rig.Run();
  EXPECT_EQ(TextRegion(rig.video, 1, 4, 3, 4), "a  \n");
  EXPECT_EQ(AttrRegion(rig.video, 1, 4, 3, 4), "1E3A07\n");
  EXPECT_EQ(rig.Cursor(), std::make_pair(2, 4));
  PushKeys(rig, "Backspace*3");
  rig.Run();
  EXPECT_EQ(TextRegion(rig.video, 1, 4, 3, 4), "   \n");
  EXPECT_EQ(AttrRegion(rig.video, 1, 4, 3, 4), "1E3A07\n");
  EXPECT_EQ(rig.Cursor(), std::make_pair(1, 4));
  EXPECT_EQ(TextRegion(rig.video, 80, 3, 80, 3), "Z\n") << "Backspace stepped into the row above";
}

TEST(EditLoop, ControlCodesAndUnboundKeysChangeNothing) {
  EditorRig rig;
  rig.Start();
  FillBusyScreen(rig.video);
  rig.video.SetCursor(17, 6);
  const Video before = rig.video;
  for (int c = 1; c <= 31; ++c) {
    // Backspace and Enter are the two codes below 32 left out, because they have effects of their
    // own in the edit loop.
    if (c != code::kBackspace && c != code::kEnter) rig.Type(static_cast<std::uint8_t>(c));
  }
  // The bare numbers are spelled as std::uint8_t because a braced list in a range-for needs one
  // element type; a plain 1 would be an int and not compile.
  for (std::uint8_t scanCode : {scan::kF2, scan::kInsert, scan::kDelete, scan::kShiftTab, std::uint8_t{1},
                            std::uint8_t{200}}) {
    rig.Ext(scanCode);
  }
  rig.Run();
  EXPECT_EQ(TextSnapshot(rig.video), TextSnapshot(before));
  EXPECT_EQ(AttrSnapshot(rig.video), AttrSnapshot(before));
  EXPECT_EQ(rig.Cursor(), std::make_pair(17, 6));
  EXPECT_FALSE(rig.ed.state.quitRequested);
}

// Row 1 holds "aaab" from column 5; row 2 column 80 and row 3 column 1 hold "q".
void ArrangeRuns(Video& video) {
  // In reading order this leaves these runs: blanks in columns 1 to 4, a in 5 to 7, b in 8, blanks
  // up to column 79 of row 2, the two q cells side by side across the row end, then blanks to the
  // last cell.
  Put(video, 5, 1, "aaab");
  Put(video, 80, 2, "q");
  Put(video, 1, 3, "q");
}

// Ctrl-Right stops on the first cell that differs, and Ctrl-Left likewise on the other side: from
// (7,1) it passes the a cells in columns 7, 6 and 5 and stops at 4. Rows are joined end to end, so
// the two q cells count as one run. When no differing cell is left, the cursor goes to the last or
// first cell of the screen and does not wrap.
TEST(EditLoop, ControlArrowsJumpOverRunsOfEqualCells) {
  ExpectCursorMoves({
      {"Ctrl-Right leaves the run", 5, 1, "CtrlRight", 8, 1},
      {"Ctrl-Right across a row end", 9, 2, "CtrlRight", 80, 2},
      {"Ctrl-Right from the row end", 80, 2, "CtrlRight", 2, 3},
      {"Ctrl-Right on a run that reaches the last cell", 40, 13, "CtrlRight", 80, 25},
      {"Ctrl-Right on the last cell", 80, 25, "CtrlRight", 80, 25},
      {"Ctrl-Left leaves the run", 7, 1, "CtrlLeft", 4, 1},
      {"Ctrl-Left back across a row end", 1, 3, "CtrlLeft", 79, 2},
      {"Ctrl-Left on a run that reaches the first cell", 4, 1, "CtrlLeft", 1, 1},
  }, ArrangeRuns);
}

}  // namespace
}  // namespace vorlay::test
