// Block mode on F10: marking, and each action on the marked block (move, copy, clear,
// recolour, restyle, take up and draw frames) with its undo and its size limits.
#include <gtest/gtest.h>

#include <string>

#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"

namespace vorlay::test {
namespace {

// The design the cases work on, on a blank screen in 07:
//   (10,5) "ABCD" in 1E, (10,6) "EF" in 1E and "GH" in 2F, (16,5) "**" in 4F;
//   (30,10)-(34,13) a single frame in 0B; (50,10)-(56,14) a double frame in 0B with its
//   bottom-right corner in 0C; (30,17)-(34,20) a frame of asterisks in 0D;
//   (20,15) "+" in 1A; (79,3) "XY" in 5E; (5,1) "Q" in 3F; (1,25) "Z" in 6F.
void ArrangeDesign(Video& video) {
  // Columns and rows count from 1. PaintFrame's style is 1 for single lines, 2 for double, and
  // otherwise the character to draw with, such as '*'.
  Put(video, 10, 5, "ABCD", 0x1E);
  Put(video, 10, 6, "EF", 0x1E);
  Put(video, 12, 6, "GH", 0x2F);
  Put(video, 16, 5, "**", 0x4F);
  PaintFrame(video, 30, 10, 34, 13, 1, 0x0B);
  PaintFrame(video, 50, 10, 56, 14, 2, 0x0B);
  // Must follow PaintFrame, which would paint the corner over in 0B. The odd colour shows where
  // block mode takes a frame's colour from: the rows that take this frame up expect all of it
  // redrawn in 0C.
  Put(video, 56, 14, Cp437("╝"), 0x0C);
  PaintFrame(video, 30, 17, 34, 20, '*', 0x0D);
  Put(video, 20, 15, "+", 0x1A);
  Put(video, 79, 3, "XY", 0x5E);
  Put(video, 5, 1, "Q", 0x3F);
  Put(video, 1, 25, "Z", 0x6F);
}

// The screen with a rectangle masked out, to check that nothing changed outside it.
std::string ScreenOutside(Video video, int x1, int y1, int x2, int y2) {
  // The video is passed by value, so the masking touches only a copy. Both corners belong to the
  // rectangle. As the same cells become "?" in attribute 0 in both screens compared, any
  // difference left lies outside.
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) Put(video, x, y, "?", 0);
  }
  return Screen(video);
}

// One run of block mode: where it starts, what is pressed, and the state it must leave behind. A
// row with x1 of 0 leaves the text and attributes empty, as they are not looked at.
struct BlockCase {
  const char* name;
  // F10 marks from here, so this is one corner of the block. Most actions need the cursor to end
  // up no further left or up than this.
  int x, y;  // cursor when F10 is pressed
  // A script for PushKeys with keys separated by spaces; "Right*3" is three presses. Letters count
  // as typed, and the rows use both "M" and "m" to show that case makes no difference.
  const char* keys;
  // Both corners are included, and the region is usually a little wider than the block, so the
  // neighbouring cells are checked by text and colour too.
  int x1, y1, x2, y2;  // the region that changes; x1 0 means nothing changes
  std::string text;    // its expected text and attributes
  // Two hex digits per cell and a newline after each row, lined up with the text above: "071E" is
  // a cell in 07 followed by one in 1E.
  std::string attrs;
  // Where the cursor must be at the end. After a move it is where marking stopped, not where the
  // block went: (13,6) in most of the move rows.
  std::pair<int, int> cursor;
  // Most rows leave the style at 1. Taking up a frame, cycling the style or picking a character
  // can change it, and a picked character is its own number: '*' is 42.
  std::uint8_t style = 1;  // frameStyle afterwards
};

// In the first row columns 10-13 move to 12-15. The two cells left behind become blanks in 1E,
// while a copy leaves the original there, hence "ABABCD". When the block moves 8 to the right, the
// "**" it passed over must reappear. The cells "GH" left behind also turn 1E although they were
// 2F. Esc must restore everything on screen, but a picked character stays the frame style, as the
// row ending in '!' shows. Setting a background keeps each foreground: 1E becomes 2E, and 2F stays
// as it is.
const BlockCase kBlockCases[] = {
    // Move and copy.
    {"move a 4-wide block 2 right", 10, 5, "F10 Right*3 Down M Right*2 Enter", 9, 5, 18, 6,
     "   ABCD** \n"
     "   EFGH   \n",
     "071E1E1E1E1E1E4F4F07\n"
     "071E1E1E1E2F2F070707\n",
     {13, 6}},
    {"copy it 2 right", 10, 5, "F10 Right*3 Down C Right*2 Enter", 9, 5, 18, 6,
     " ABABCD** \n"
     " EFEFGH   \n",
     "071E1E1E1E1E1E4F4F07\n"
     "071E1E1E1E2F2F070707\n",
     {13, 6}},
    {"moving across text brings it back", 10, 5, "F10 Right*3 Down m Right*8 Enter", 9, 5, 22, 6,
     "       **ABCD \n"
     "         EFGH \n",
     "071E1E1E1E07074F4F1E1E1E1E07\n"
     "071E1E1E1E070707071E1E2F2F07\n",
     {13, 6}},
    {"copying across text", 10, 5, "F10 Right*3 Down c Right*8 Enter", 9, 5, 22, 6,
     " ABCD  **ABCD \n"
     " EFGH    EFGH \n",
     "071E1E1E1E07074F4F1E1E1E1E07\n"
     "071E1E2F2F070707071E1E2F2F07\n",
     {13, 6}},
    {"Esc after a move", 10, 5, "F10 Right*3 Down M Right*8 Esc", 0, 0, 0, 0, "", "", {13, 6}},
    {"Esc after a copy", 10, 5, "F10 Right*3 Down C Down*3 Right*2 Esc", 0, 0, 0, 0, "", "", {13, 6}},
    {"move up and left", 10, 5, "F10 Right*3 Down M Left Up Enter", 8, 4, 14, 6,
     " ABCD  \n"
     " EFGH  \n"
     "       \n",
     "071E1E1E1E0707\n"
     "071E1E2F2F1E07\n"
     "07071E1E1E1E07\n",
     {13, 6}},
    {"move down", 10, 5, "F10 Right*3 Down M Down Enter", 10, 5, 13, 7,
     "    \n"
     "ABCD\n"
     "EFGH\n",
     "1E1E1E1E\n"
     "1E1E1E1E\n"
     "1E1E2F2F\n",
     {13, 6}},
    {"F1 and F3 while moving", 10, 5, "F10 Right*3 Down M Right F1 x F3 x Right Enter", 9, 5, 18, 6,
     "   ABCD** \n"
     "   EFGH   \n",
     "071E1E1E1E1E1E4F4F07\n"
     "071E1E1E1E2F2F070707\n",
     {13, 6}},
    {"a block touching column 80 does not move right", 79, 3, "F10 Right M Right Enter", 0, 0, 0, 0, "",
     "", {80, 3}},
    {"but it moves left", 79, 3, "F10 Right M Right Left Enter", 78, 3, 80, 3, "XY \n", "5E5E5E\n",
     {80, 3}},
    {"a block on row 1 does not move up", 5, 1, "F10 M Up Enter", 0, 0, 0, 0, "", "", {5, 1}},
    {"a one-cell block moves down", 5, 1, "F10 M Down Enter", 5, 1, 5, 2, " \nQ\n", "3F\n3F\n", {5, 1}},
    {"a block in the bottom-left corner stays", 1, 25, "F10 M Left Down Enter", 0, 0, 0, 0, "", "",
     {1, 25}},
    // Clearing, and the marking keys.
    {"D clears to currentAttr whatever the colours", 10, 5, "F10 Right*3 Down d", 10, 5, 13, 6,
     "    \n    \n", "0E0E0E0E\n0E0E0E0E\n", {13, 6}},
    {"D on a single cell", 10, 5, "F10 D", 10, 5, 10, 5, " \n", "0E\n", {10, 5}},
    {"the Right arrow is not M", 10, 5, "F10 Right D", 10, 5, 11, 5, "  \n", "0E0E\n", {11, 5}},
    {"Enter is ignored while marking", 10, 5, "F10 Enter Right D", 10, 5, 11, 5, "  \n", "0E0E\n",
     {11, 5}},
    {"PgDn marks to (80,25)", 77, 23, "F10 PgDn D", 77, 23, 80, 25, "    \n    \n    \n",
     "0E0E0E0E\n0E0E0E0E\n0E0E0E0E\n", {80, 25}},
    {"Left wraps to column 80 of the row", 1, 3, "F10 Left D", 1, 3, 80, 3, std::string(80, ' ') + "\n",
     [] {
       // Builds the attributes of a full row: 80 times "0E" and the newline, 161 characters,
       // matching the 80 blanks in the text.
       std::string row;
       for (int i = 0; i < 80; ++i) row += "0E";
       return row + "\n";
     }(),
     {80, 3}},
    {"Ctrl-Right jumps over a run of blanks", 14, 5, "F10 CtrlRight D", 14, 5, 16, 5, "   \n",
     "0E0E0E\n", {16, 5}},
    {"the key that closes the help is not an action", 10, 5, "F10 F1 D Esc", 0, 0, 0, 0, "", "",
     {10, 5}},
    {"Esc ends block mode and the next key is typed", 10, 5, "F10 Esc x", 10, 5, 10, 5, "x\n",
     "1E\n", {11, 5}},
    // Blocks that do not fit the action.
    {"M with the cursor left of the start", 10, 5, "F10 Left M", 0, 0, 0, 0, "", "", {9, 5}},
    {"C with the cursor above the start", 10, 5, "F10 Up Right C", 0, 0, 0, 0, "", "", {11, 4}},
    {"D with the cursor above the start", 10, 5, "F10 Up Right D", 0, 0, 0, 0, "", "", {11, 4}},
    {"Home puts the cursor above and left", 10, 5, "F10 Home D", 0, 0, 0, 0, "", "", {1, 1}},
    {"A with the cursor left of the start", 10, 5, "F10 Left Down A", 0, 0, 0, 0, "", "", {9, 6}},
    {"B needs 3 columns", 30, 10, "F10 Right Down*3 B", 0, 0, 0, 0, "", "", {31, 13}},
    {"S needs 3 rows", 30, 10, "F10 Right*4 Down S", 0, 0, 0, 0, "", "", {34, 11}},
    {"F2 on a single cell", 30, 10, "F10 F2", 0, 0, 0, 0, "", "", {30, 10}},
    {"< with the cursor left of the start", 30, 10, "F10 Left Down*3 <", 0, 0, 0, 0, "", "", {29, 13}},
    // The style cycle on the outline.
    {"S Up restyles the outline", 30, 10, "F10 Right*4 Down*3 s Up Enter", 30, 10, 34, 13,
     "╔═══╗\n"
     "║   ║\n"
     "║   ║\n"
     "╚═══╝\n",
     "0B0B0B0B0B\n"
     "0B0707070B\n"
     "0B0707070B\n"
     "0B0B0B0B0B\n",
     {34, 13}, 2},
    {"S with the help opened inside", 30, 10, "F10 Right*4 Down*3 S F1 x Up Enter", 30, 10, 34, 13,
     "╔═══╗\n"
     "║   ║\n"
     "║   ║\n"
     "╚═══╝\n",
     "0B0B0B0B0B\n"
     "0B0707070B\n"
     "0B0707070B\n"
     "0B0B0B0B0B\n",
     {34, 13}, 2},
    {"S Up Up Esc draws the earlier style", 30, 10, "F10 Right*4 Down*3 S Up*2 Esc", 0, 0, 0, 0, "", "",
     {34, 13}},
    // Taking up a frame.
    {"B resizes a double frame, Enter keeps it", 50, 10, "F10 Right*6 Down*4 B Left*2 Up Enter",
     50, 10, 56, 14,
     "╔═══╗  \n"
     "║   ║  \n"
     "║   ║  \n"
     "╚═══╝  \n"
     "       \n",
     "0C0C0C0C0C0C0C\n"
     "0C0707070C070C\n"
     "0C0707070C070C\n"
     "0C0C0C0C0C070C\n"
     "0C0C0C0C0C0C0C\n",
     {56, 14}, 2},
    {"B then Esc draws it back in its corner's colour", 50, 10, "F10 Right*6 Down*4 b Left*2 Esc",
     50, 10, 56, 14,
     "╔═════╗\n"
     "║     ║\n"
     "║     ║\n"
     "║     ║\n"
     "╚═════╝\n",
     "0C0C0C0C0C0C0C\n"
     "0C07070707070C\n"
     "0C07070707070C\n"
     "0C07070707070C\n"
     "0C0C0C0C0C0C0C\n",
     {56, 14}, 2},
    {"B with F1 and F3 inside, then Esc", 30, 10, "F10 Right*4 Down*3 B Right F1 x F3 x Down Esc",
     0, 0, 0, 0, "", "", {34, 13}},
    {"B with the style cycle undone inside, then Enter", 30, 10,
     "F10 Right*4 Down*3 B Right S Up*2 Esc Enter", 30, 10, 35, 13,
     "┌────┐\n"
     "│    │\n"
     "│    │\n"
     "└────┘\n",
     "0B0B0B0B0B0B\n"
     "0B0707070B0B\n"
     "0B0707070B0B\n"
     "0B0B0B0B0B0B\n",
     {34, 13}},
    {"B on asterisks gives style 42", 30, 17, "F10 Right*4 Down*3 B Right Enter", 30, 17, 35, 20,
     "******\n"
     "*    *\n"
     "*    *\n"
     "******\n",
     "0D0D0D0D0D0D\n"
     "0D0707070D0D\n"
     "0D0707070D0D\n"
     "0D0D0D0D0D0D\n",
     {34, 20}, 42},
    // A frame of a chart character.
    {"F2, a pick, Enter", 20, 15, "F10 Right*3 Down*2 F2 Down Right*3 Enter Enter", 20, 15, 23, 17,
     "####\n"
     "#  #\n"
     "####\n",
     "1A1A1A1A\n"
     "1A07071A\n"
     "1A1A1A1A\n",
     {23, 17}, '#'},
    {"a typed < acts as F2", 20, 15, "F10 Right*3 Down*2 < Down Right*3 Enter Enter", 20, 15, 23, 17,
     "####\n"
     "#  #\n"
     "####\n",
     "1A1A1A1A\n"
     "1A07071A\n"
     "1A1A1A1A\n",
     {23, 17}, '#'},
    {"the chart cancelled draws the current style", 20, 15, "F10 Right*3 Down*2 F2 Esc Enter", 20, 15,
     23, 17,
     "┌──┐\n"
     "│  │\n"
     "└──┘\n",
     "1A1A1A1A\n"
     "1A07071A\n"
     "1A1A1A1A\n",
     {23, 17}},
    {"F2, a pick, a third key, a pick, Esc", 20, 15,
     "F10 Right*3 Down*2 F2 Down Right*3 Enter x Down Right Enter Esc", 0, 0, 0, 0, "", "", {23, 17},
     '!'},
    // The colour menu.
    {"A, a background, Enter", 10, 5, "F10 Right*3 Down A AltB Down*2 Enter Enter", 10, 5, 13, 6,
     "ABCD\nEFGH\n", "2E2E2E2E\n2E2E2F2F\n", {10, 5}},
    {"A, a background, Esc", 10, 5, "F10 Right*3 Down a AltB Down*2 Enter Esc", 0, 0, 0, 0, "", "",
     {10, 5}},
};

// Every row goes through the editor's own key loop, so marking, the action and the way back to
// normal editing are tested together.
TEST(BlockMode, ActsOnTheMarkedBlock) {
  for (const BlockCase& c : kBlockCases) {
    // Names the row in every failure of this pass, since the checks below do not print it
    // themselves.
    SCOPED_TRACE(c.name);
    // A fresh editor for each row, so that a frame style or attribute changed by one row does not
    // reach the next.
    EditorRig rig;
    rig.Start();
    ArrangeDesign(rig.video);
    rig.ed.state.currentAttr = 0x0E;  // D clears in it; no cell of the design has it
    // A copy taken after the design is drawn and before any key is handled; both branches below
    // compare against it.
    const Video design = rig.video;
    // Has to come before Run, because the F10 at the front of the script marks from wherever the
    // cursor is.
    rig.console.PlaceCursor(c.x, c.y);
    // Only queues the keys. They are handled in Run, so nothing on the screen has changed yet.
    PushKeys(rig, c.keys);
    rig.Run();
    // Columns start at 1, so 0 is free to mean "nothing changes". Then the whole screen must equal
    // the design, which is how the Esc rows prove that everything was put back.
    if (c.x1 == 0) {
      EXPECT_EQ(Screen(rig.video), Screen(design));
    } else {
      EXPECT_EQ(TextRegion(rig.video, c.x1, c.y1, c.x2, c.y2), c.text);
      EXPECT_EQ(AttrRegion(rig.video, c.x1, c.y1, c.x2, c.y2), c.attrs);
      // The region checks alone would miss a stray cell elsewhere, so the rest of the screen is
      // compared with the design, masked in the same way.
      EXPECT_EQ(ScreenOutside(rig.video, c.x1, c.y1, c.x2, c.y2),
                ScreenOutside(design, c.x1, c.y1, c.x2, c.y2));
    }
    EXPECT_EQ(rig.Cursor(), c.cursor);
    // Checked for unchanged screens as well: an action ended with Esc may still leave another
    // style selected.
    EXPECT_EQ(rig.ed.state.frameStyle, c.style);
    // A character picked from the chart for a frame must not stay marked as picked once block mode
    // is over.
    EXPECT_FALSE(rig.ed.state.charPicked);
  }
}

}  // namespace
}  // namespace vorlay::test
