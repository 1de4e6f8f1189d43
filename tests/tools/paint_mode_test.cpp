// Paint mode: arrows paint the cell they land on, plain keys and jumps do not, the chart
// and the pickers work inside it, Esc undoes everything since F5.
#include <gtest/gtest.h>

#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"
#include "tools/paint_mode.h"

namespace vorlay::test {
namespace {

// A row of letters whose cell (40,12), where paint mode starts, is yellow on blue; and
// a cell at the right edge of row 5 to wrap from.
void ArrangePaint(Video& video) {
  // Letters on both sides of the start cell show whether a move changes the character or only its
  // colour; the white-on-black 0x07 around the 0x1E makes each recoloured cell stand out.
  Put(video, 38, 12, "AB", 0x07);
  Put(video, 40, 12, "C", 0x1E);
  Put(video, 41, 12, "DEFGH", 0x07);
  Put(video, 1, 5, "Z", 0x07);
  Put(video, 80, 5, "Q", 0x4F);
}

// One row of a test table: `keys` is pushed whole before paint mode starts, `changes` lists just
// the cells that must differ from the fixture, and both pairs are column then row, counted from 1.
struct Case {
  const char* name;
  std::pair<int, int> start;
  const char* keys;
  std::vector<CellRun> changes;
  std::pair<int, int> cursor;
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so that an armed character, a colour or a leftover key cannot reach
    // the next one.
    EditorRig rig;
    rig.Start();
    rig.ed.state.helpLoaded = false;
    ArrangePaint(rig.video);
    rig.console.PlaceCursor(c.start.first, c.start.second);
    PushKeys(rig, c.keys);
    // A failure here returns from RunCases, so the later cases of the same table do not run.
    ASSERT_TRUE(rig.RunCommand(PaintMode));
    // An empty queue shows that paint mode lasted to the end of the script: had an Esc meant for a
    // chart or picker closed it early, the keys after that Esc would still be waiting.
    EXPECT_EQ(rig.console.Pending(), 0u);
    ExpectScreen(rig.video, ArrangePaint, c.changes);
    EXPECT_EQ(rig.Cursor(), c.cursor);
    // Holds even for scripts that press Enter while a character is still armed: the pick does not
    // outlive the mode.
    EXPECT_FALSE(rig.ed.state.charPicked);
    EXPECT_EQ(rig.exitKey, LastKeyOf(c.keys));
  }
}

constexpr std::pair<int, int> kStart = {40, 12};

// In the Up Down Down case the first Down lands back on (40,12), which already has 0x1E, so only
// rows 11 and 13 appear as changes. The wrap case starts on the 0x4F cell, and so Z turns 0x4F and
// not 0x1E.
TEST(PaintMode, ArrowsPaintInTheStartCellsColourAndOtherMovesDoNot) {
  RunCases({
      {"three steps right recolour three cells, characters kept", kStart, "Right*3 Enter",
       {{41, 12, "DEF", 0x1E}}, {43, 12}},
      {"up and down paint too", kStart, "Up Down Down Enter",
       {{40, 11, " ", 0x1E}, {40, 13, " ", 0x1E}}, {40, 13}},
      {"Space and Backspace move without painting", kStart, "Space Space Backspace Enter", {},
       {41, 12}},
      {"Right from column 80 paints column 1 of the same row", {80, 5}, "Right Enter",
       {{1, 5, "Z", 0x4F}}, {1, 5}},
      {"Home, End, PgUp and PgDn jump without painting", kStart, "Home End PgUp PgDn Enter", {},
       {80, 25}},
      {"Ctrl-Right jumps without painting", {38, 12}, "CtrlRight Enter", {}, {39, 12}},
      {"Ctrl-Left jumps without painting", {41, 12}, "CtrlLeft Enter", {}, {40, 12}},
      {"other keys do nothing", kStart, "x Insert Enter", {}, kStart},
      {"Esc undoes the painting and puts the cursor back", kStart, "Right Right Down Esc", {},
       kStart},
  });
}

// In the first case the pick goes to column 40, two Rights stamp 41 and 42, Space passes 43, which
// keeps its F in 0x07, and the last Right stamps 44.
TEST(PaintMode, APickedCharacterIsStampedOnEveryArrowMove) {
  RunCases({
      {"the pick is written at once, then on each arrow but not on Space", kStart,
       "F2 Right Down Enter Right Right Space Right Enter",
       {{40, 12, "!!!", 0x1E}, {44, 12, "!", 0x1E}}, {44, 12}},
      {"a second F2 disarms, and moves only recolour again", kStart,
       "F2 Right Down Enter F2 Right Enter", {{40, 12, "!", 0x1E}, {41, 12, "D", 0x1E}},
       {41, 12}},
      {"Esc in the chart arms nothing", kStart, "F2 Right Esc Right Enter",
       {{41, 12, "D", 0x1E}}, {41, 12}},
      {"Esc undoes stamped characters", kStart, "F2 End Enter Left Left Esc", {}, kStart},
  });
}

// A picker replaces one half of the attribute: Alt-B turns 0x1E into 0x2E and Alt-F turns it into
// 0x16. The run "CD" covers both the cell recoloured by the pick and the next one, painted by
// Right in the new colour.
TEST(PaintMode, PickersAndPanelsInsidePaintModeKeepItsUndoCopy) {
  RunCases({
      {"Alt-B recolours the cell and becomes the paint colour", kStart,
       "AltB Down Down Enter Right Enter", {{40, 12, "CD", 0x2E}}, {41, 12}},
      {"Alt-F likewise, keeping the cell's background", kStart, "AltF Left Enter Right Enter",
       {{40, 12, "CD", 0x16}}, {41, 12}},
      {"Esc in a picker changes nothing and paint mode goes on", kStart,
       "AltB Down Esc Right Enter", {{41, 12, "D", 0x1E}}, {41, 12}},
      {"Esc after a pick undoes the pick as well", kStart, "AltB Down Down Enter Right Esc", {},
       kStart},
      {"help and status close without closing paint mode", kStart, "F1 Esc F3 Esc Right Enter",
       {{41, 12, "D", 0x1E}}, {41, 12}},
      {"Esc after help, status and a picker restores all", kStart,
       "Right F1 x F3 x AltF Up Enter Left Esc", {}, kStart},
  });
}

// Enter ends paint mode, so the x after it reaches the edit loop and is typed over the D at column
// 41, moving the cursor to 42. Inside paint mode the same x would do nothing.
TEST(PaintMode, F5StartsItFromTheEditLoop) {
  EditorRig rig;
  rig.Start();
  ArrangePaint(rig.video);
  rig.console.PlaceCursor(kStart.first, kStart.second);
  PushKeys(rig, "F5 Right Enter x");
  rig.Run();
  ExpectScreen(rig.video, ArrangePaint, {{41, 12, "x", 0x1E}});
  EXPECT_EQ(rig.Cursor(), std::make_pair(42, 12));
}

}  // namespace
}  // namespace vorlay::test
