// Frames in every style and odd shape, recolouring, moves that overlap, run jumps across
// row ends and at both ends of the screen, and reading text back with the cursor after it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/screen_rig.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// A 6x5 field of dots in 07h at the top-left corner, so untouched cells show.
void PutDots(Video& video) {
  for (int y = 1; y <= 5; ++y) Put(video, 1, y, "......");
}

// Styles 1 to 4 are line styles, and 0 joins the corners and horizontals of style 4 to double
// sides. The other styles here are the character code itself: 5 draws ♣, DBh draws █, and 141h is
// cut to 41h and draws A.
TEST(DrawFrame, EachStyleDrawsItsCharactersOnTheOutlineOnly) {
  struct Row { std::uint16_t style; const char* top; const char* middle; const char* bottom; };
  const Row rows[] = {
      {1, "┌──┐", "│..│", "└──┘"},     {2, "╔══╗", "║..║", "╚══╝"},
      {3, "╓──╖", "║..║", "╙──╜"},     {4, "╒══╕", "│..│", "╘══╛"},
      {0, "╒══╕", "║..║", "╘══╛"},     {5, "♣♣♣♣", "♣..♣", "♣♣♣♣"},
      {0xDB, "████", "█..█", "████"},  {0x20, "    ", " .. ", "    "},
      {0x141, "AAAA", "A..A", "AAAA"},  // only the low byte counts
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.style);
    ScreenRig rig;
    PutDots(rig.video);
    // Corners (2,2) and (5,4) give a frame four wide and three high, which leaves a ring of dots
    // outside it and two dots, at (3,3) and (4,3), inside.
    rig.screen.DrawFrame(2, 2, 5, 4, row.style, 0x0E);
    EXPECT_EQ(TextRegion(rig.video, 1, 1, 6, 5), std::string("......\n.") + row.top + ".\n." +
                                                     row.middle + ".\n." + row.bottom +
                                                     ".\n......\n");
    // The interior must keep 07h as well as its dots: the frame's attribute goes to the outline
    // cells and does not fill the rectangle.
    EXPECT_EQ(AttrRegion(rig.video, 1, 1, 6, 5),
              "070707070707\n070E0E0E0E07\n070E07070E07\n070E0E0E0E07\n070707070707\n");
  }
}

// Corners go last, top-left, top-right, bottom-left, bottom-right: where a frame folds
// onto one row or column the later corners are the ones left showing.
TEST(DrawFrame, CornersAreDrawnLastInReadingOrder) {
  struct Row { const char* name; int x1, y1, x2, y2; const char* region; };
  const Row rows[] = {
      {"three by three around an untouched centre", 2, 2, 4, 4,
       "......\n.┌─┐..\n.│.│..\n.└─┘..\n......\n"},
      {"folded onto one row", 2, 2, 5, 2, "......\n.└──┘.\n......\n......\n......\n"},
      {"folded onto one column", 2, 2, 2, 4, "......\n.┐....\n.│....\n.┘....\n......\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    PutDots(rig.video);
    // On one row, ┌ and ┐ are drawn first and then └ and ┘ land on the same two cells, leaving
    // └──┘. On one column, ┌ is covered by ┐ and └ by ┘, leaving ┐, │, ┘ from top to bottom.
    rig.screen.DrawFrame(row.x1, row.y1, row.x2, row.y2, 1, 0x0E);
    EXPECT_EQ(TextRegion(rig.video, 1, 1, 6, 5), row.region);
  }
}

TEST(DrawFrame, FullWidthPanelFrameOnRows1To6) {
  ScreenRig rig;
  for (int y = 1; y <= 7; ++y) Put(rig.video, 1, y, std::string(80, '.'));
  // The frame touches both screen edges, so a line one cell too long would spill onto the next
  // row; row 7 is filled with dots to show a spill below the frame.
  rig.screen.DrawFrame(1, 1, 80, 6, 3, 14);
  EXPECT_EQ(RowText(rig.video, 1), "╓" + Repeat("─", 78) + "╖");
  for (int y = 2; y <= 5; ++y) EXPECT_EQ(RowText(rig.video, y), "║" + std::string(78, '.') + "║");
  EXPECT_EQ(RowText(rig.video, 6), "╙" + Repeat("─", 78) + "╜");
  EXPECT_EQ(RowText(rig.video, 7), std::string(80, '.'));
  EXPECT_EQ(AttrRegion(rig.video, 1, 1, 80, 1), Repeat("0E", 80) + "\n");
  EXPECT_EQ(AttrRegion(rig.video, 1, 3, 80, 3), "0E" + Repeat("07", 78) + "0E\n");
  EXPECT_EQ(AttrRegion(rig.video, 1, 6, 80, 7), Repeat("0E", 80) + "\n" + Repeat("07", 80) + "\n");
}

TEST(RecolourRect, ReplacesOnlyTheOldAttributeInsideTheRectangle) {
  struct Row { const char* name; int x1, y1, x2, y2; std::uint8_t oldAttr, newAttr; const char* attrs; };
  const Row rows[] = {
      {"whole screen", 1, 1, 80, 25, 0x0E, 0x1E,
       "1E071E1E07\n1E1E071E07\n1E1E1E0707\n"},
      {"inner rectangle", 2, 2, 3, 3, 0x0E, 0x30,
       "0E070E1E07\n1E30070E07\n0E301E0707\n"},
      {"blanks too", 1, 1, 80, 25, 0x07, 0x0E,
       "0E0E0E1E0E\n1E0E0E0E0E\n0E0E1E0E0E\n"},
      {"old equal to new", 1, 1, 80, 25, 0x0E, 0x0E,
       "0E070E1E07\n1E0E070E07\n0E0E1E0707\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    const std::pair<const char*, std::vector<std::uint8_t>> cells[] = {
        {"abcd", {0x0E, 0x07, 0x0E, 0x1E}},
        {"efgh", {0x1E, 0x0E, 0x07, 0x0E}},
        {"ijkl", {0x0E, 0x0E, 0x1E, 0x07}},
    };
    for (int y = 1; y <= 3; ++y) {
      for (int x = 1; x <= 4; ++x) {
        // Screen coordinates count from 1 and the table from 0, hence the - 1. Column 5 is never
        // written and stays a blank in 07h, which is how the "blanks too" row sees blanks
        // recoloured.
        Put(rig.video, x, y, std::string(1, cells[y - 1].first[x - 1]), cells[y - 1].second[x - 1]);
      }
    }
    // In the inner rectangle, (2,2) to (3,3), f and j have the old 0Eh and turn to 30h, while g in
    // 07h and k in 1Eh stay. The 0Eh cells outside it, such as a and i, stay too.
    rig.screen.RecolourRect(row.x1, row.y1, row.x2, row.y2, row.oldAttr, row.newAttr);
    EXPECT_EQ(AttrRegion(rig.video, 1, 1, 5, 3), row.attrs);
    EXPECT_EQ(TextRegion(rig.video, 1, 1, 5, 3), "abcd \nefgh \nijkl \n");
  }
}

// The two overlapping rows move in opposite directions on purpose. Going down and right, a plain
// copy in reading order would put a over f at (2,2) before f was read; going up and left, a copy
// in reverse order would put k over f in the same way. A correct move has to cope with both.
TEST(MoveRect, MovedCellsShowAndOnlyTheUncoveredSourceIsBlank) {
  struct Row {
    const char* name;
    int x1, y1, x2, y2, newX, newY;
    const char* text;
    const char* attrs;
  };
  // The block "abcd/efgh/ijkl" in 0Ah at the top-left; blanks are left in 1Eh.
  const Row rows[] = {
      {"one row by one cell right", 1, 1, 3, 1, 2, 1,
       " abc  \nefgh  \nijkl  \n      \n",
       "1E0A0A0A0707\n0A0A0A0A0707\n0A0A0A0A0707\n070707070707\n"},
      {"onto its own place", 1, 1, 4, 3, 1, 1,
       "abcd  \nefgh  \nijkl  \n      \n",
       "0A0A0A0A0707\n0A0A0A0A0707\n0A0A0A0A0707\n070707070707\n"},
      {"overlapping, down and right", 1, 1, 2, 2, 2, 2,
       "  cd  \n abh  \niefl  \n      \n",
       "1E1E0A0A0707\n1E0A0A0A0707\n0A0A0A0A0707\n070707070707\n"},
      {"overlapping, up and left", 2, 2, 3, 3, 1, 1,
       "fgcd  \njk h  \ni  l  \n      \n",
       "0A0A0A0A0707\n0A0A1E0A0707\n0A1E1E0A0707\n070707070707\n"},
      {"apart", 1, 1, 2, 1, 5, 4,
       "  cd  \nefgh  \nijkl  \n    ab\n",
       "1E1E0A0A0707\n0A0A0A0A0707\n0A0A0A0A0707\n070707070A0A\n"},
      {"the whole screen onto itself", 1, 1, 80, 25, 1, 1,
       "abcd  \nefgh  \nijkl  \n      \n",
       "0A0A0A0A0707\n0A0A0A0A0707\n0A0A0A0A0707\n070707070707\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    Put(rig.video, 1, 1, "abcd", 0x0A);
    Put(rig.video, 1, 2, "efgh", 0x0A);
    Put(rig.video, 1, 3, "ijkl", 0x0A);
    // Moving (1,1)-(2,2) to (2,2) leaves (1,1), (2,1) and (1,2) uncovered, and those become blanks
    // in 1Eh. Cell (2,2) belongs to both rectangles and must hold the moved a, so blanking the
    // whole source after the copy would break it.
    rig.screen.MoveRect(row.x1, row.y1, row.x2, row.y2, row.newX, row.newY, 0x1E);
    EXPECT_EQ(TextRegion(rig.video, 1, 1, 6, 4), row.text);
    EXPECT_EQ(AttrRegion(rig.video, 1, 1, 6, 4), row.attrs);
  }
}

// The jump compares cells with the one under the cursor, character and attribute together, and
// stops at the first that differs. From (1,1) on "aaab" it passes the a's in columns 2 and 3 and
// stops on b at column 4. If nothing differs it ends on the last or first cell of the screen.
TEST(JumpRun, GoesToTheFirstDifferentCellInReadingOrder) {
  struct Mark { int x, y; const char* text; std::uint8_t attr; };
  struct Row {
    const char* name;
    std::vector<Mark> marks;
    std::pair<int, int> from;
    Compass direction;
    std::pair<int, int> to;
  };
  const Row rows[] = {
      {"over blanks to a letter", {{40, 3, "X", 0x07}}, {10, 3}, Compass::kEast, {40, 3}},
      {"forward across a row end", {{5, 4, "X", 0x07}}, {75, 3}, Compass::kEast, {5, 4}},
      {"back across a row start", {{70, 2, "X", 0x07}}, {5, 3}, Compass::kWest, {70, 2}},
      {"blank screen forward to the last cell", {}, {1, 1}, Compass::kEast, {80, 25}},
      {"blank screen back to the first cell", {}, {80, 25}, Compass::kWest, {1, 1}},
      {"stays on the last cell", {}, {80, 25}, Compass::kEast, {80, 25}},
      {"stays on the first cell", {}, {1, 1}, Compass::kWest, {1, 1}},
      {"the attribute alone differs", {{11, 3, " ", 0x1E}}, {10, 3}, Compass::kEast, {11, 3}},
      {"running text moves one cell", {{1, 1, "abc", 0x07}}, {2, 1}, Compass::kEast, {3, 1}},
      {"past a run of one letter", {{1, 1, "aaab", 0x07}}, {1, 1}, Compass::kEast, {4, 1}},
      {"off the screen on row 26 it stays", {}, {1, 26}, Compass::kWest, {1, 26}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    for (const Mark& mark : row.marks) Put(rig.video, mark.x, mark.y, mark.text, mark.attr);
    // The cursor is the jump's only starting point. Row 26 lies below the 25 screen rows, so there
    // is no cell there to compare with and the cursor must not move.
    rig.video.SetCursor(row.from.first, row.from.second);
    rig.screen.JumpRun(row.direction);
    EXPECT_EQ(rig.Cursor(), row.to);
  }
}

// The cursor ends one cell to the right of the last character read, whichever way the text ran:
// two characters down from (10,5) end at (10,6), so it goes to (11,6). Behind column 80 that is
// column 1 of the next row, even if this is row 26.
TEST(ReadScreenText, ReadsCharactersAcrossOrDownAndPutsTheCursorBehindThem) {
  struct Row {
    const char* name;
    Flow direction;
    int x, y, count;
    std::pair<int, int> cursorBefore;
    const char* text;
    std::pair<int, int> cursorAfter;
  };
  // An x of 0 means reading from the cursor: the last row starts at (5,3) and pays no heed to its
  // y of 20. Three characters from (79,3) are i and j, then A from (1,4), leaving the cursor on
  // (2,4).
  const Row rows[] = {
      {"65 across from column 2", Flow::kAcross, 2, 3, 65, {1, 1},
       "bcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdef", {67, 3}},
      {"down", Flow::kDown, 10, 5, 2, {1, 1}, "pq", {11, 6}},
      {"across past column 80", Flow::kAcross, 79, 3, 3, {1, 1}, "ijA", {2, 4}},
      {"ending in the last cell", Flow::kAcross, 79, 25, 2, {1, 1}, "yz", {1, 26}},
      {"down in column 80", Flow::kDown, 80, 3, 2, {1, 1}, "jJ", {1, 5}},
      {"from the cursor, y ignored", Flow::kAcross, 0, 20, 3, {5, 3}, "efg", {8, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    // Eight copies of ten letters fill columns 1 to 80, so column 2 holds b and column 80 holds j.
    // Row 4 repeats them in capitals, which makes a step onto the next row visible in the text.
    for (int x = 1; x <= 80; x += 10) {
      Put(rig.video, x, 3, "abcdefghij", 0x1E);
      Put(rig.video, x, 4, "ABCDEFGHIJ", 0x1E);
    }
    Put(rig.video, 10, 5, "p");
    Put(rig.video, 10, 6, "q");
    Put(rig.video, 79, 25, "yz");
    rig.video.SetCursor(row.cursorBefore.first, row.cursorBefore.second);
    EXPECT_EQ(rig.screen.ReadScreenText(row.direction, row.x, row.y, row.count), row.text);
    EXPECT_EQ(rig.Cursor(), row.cursorAfter);
  }
}

}  // namespace
}  // namespace vorlay::test
