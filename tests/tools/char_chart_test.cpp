// The character chart: its window, cursor wrap, what Enter and Esc arm, the disarming
// second call, and that help and status opened from it leave the screen as it was.
#include <gtest/gtest.h>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"
#include "tools/char_chart.h"

namespace vorlay::test {
namespace {

// A place outside the chart window of (7,7)-(72,16), so a cursor left behind by the chart cannot
// pass for the caller's own. The tests that run the chart to its end compare with it.
constexpr std::pair<int, int> kCallerCursor = {79, 24};

// helpPages: true gives the help viewer three pages of its own, false the not-found panel.
void StartOnBusyScreen(EditorRig& rig, bool helpPages) {
  rig.Start();
  EditorState& st = rig.ed.state;
  st.helpLoaded = helpPages;
  // The titles go into all three pages in either case; helpLoaded alone decides whether the viewer
  // shows them.
  for (int page = 1; page <= 3; ++page) {
    const std::string title = "help page " + std::to_string(page);
    ScreenLib::WriteToImage(st.helpPage(page), Flow::kAcross, title, 1, 1, 0x1F);
  }
  FillBusyScreen(rig.video);
  // No key script here picks 200, so an untouched pickedChar can be told from a fresh pick of 0,
  // 1, 33 or 255.
  st.pickedChar = 200;
  rig.console.PlaceCursor(kCallerCursor.first, kCallerCursor.second);
}

// The window of (7,7)-(72,16) as it must look, and the busy screen around it.
void ExpectChartWindow(const EditorRig& rig) {
  EXPECT_EQ(TextRegion(rig.video, 7, 7, 72, 7), "╓" + Repeat("─", 64) + "╖\n");
  EXPECT_EQ(TextRegion(rig.video, 7, 16, 72, 16), "╙" + Repeat("─", 64) + "╜\n");
  // Eight rows of 32 characters make the full 256 codes. Each code takes two columns, which fills
  // 8 to 71 between the side borders.
  for (int y = 8; y <= 15; ++y) {
    EXPECT_EQ(TextRegion(rig.video, 7, y, 7, y), "║\n");
    EXPECT_EQ(TextRegion(rig.video, 72, y, 72, y), "║\n");
    for (int x = 8; x <= 71; ++x) {
      // Even columns hold characters and odd ones blanks. At (10,9) this gives 1 * 32 + 1 = 33,
      // and at (70,15) it gives 7 * 32 + 31 = 255.
      const int expected = x % 2 == 0 ? (y - 8) * 32 + (x - 8) / 2 : ' ';
      EXPECT_EQ(rig.video.ReadByte(CellOffset(x, y)), expected) << "at (" << x << "," << y << ")";
    }
  }
  // The characters are in 0Eh; the cells between them are the chart image's own blanks,
  // in the console attribute the image was cleared in at start-up.
  const std::string frameRow = Repeat("0E", 66) + "\n";
  // One border cell, 32 pairs of character and blank, and one border cell make 66 cells, the same
  // width as frameRow.
  const std::string chartRow = "0E" + Repeat("0E07", 32) + "0E\n";
  EXPECT_EQ(AttrRegion(rig.video, 7, 7, 72, 16), frameRow + Repeat(chartRow, 8) + frameRow);
  // A second screen filled the same way is the reference, so the check needs no copy taken before
  // the chart opened.
  Video busy;
  FillBusyScreen(busy);
  EXPECT_EQ(TextRegion(rig.video, 1, 1, 80, 6), TextRegion(busy, 1, 1, 80, 6));
  EXPECT_EQ(AttrRegion(rig.video, 1, 1, 80, 6), AttrRegion(busy, 1, 1, 80, 6));
  EXPECT_EQ(TextRegion(rig.video, 1, 17, 80, 25), TextRegion(busy, 1, 17, 80, 25));
}

TEST(CharChart, OpensItsWindowWithTheCursorOnCharacterZero) {
  EditorRig rig;
  StartOnBusyScreen(rig, false);
  // False means the chart is still waiting for a key. With none queued it stays open, and its
  // window can be examined.
  ASSERT_FALSE(rig.RunCommand(PickChar));
  ExpectChartWindow(rig);
  EXPECT_EQ(rig.Cursor(), std::make_pair(8, 8));
}

TEST(CharChart, CursorMovesOverTheCharactersWithWrap) {
  struct Case {
    const char* name;
    const char* keys;
    std::pair<int, int> cursor;
  };
  // No script ends the chart, so the cursor is read while it is still open. Each starts on
  // character 0 at (8,8): Down Left goes to (8,9) and then wraps to (70,9), without stepping up to
  // the row before.
  const Case cases[] = {
      {"right steps two columns", "Right", {10, 8}},
      {"left from column 8 goes to column 70, same row", "Down Left", {70, 9}},
      {"right from column 70 goes to column 8", "End Right", {8, 15}},
      {"up from row 8 goes to row 15", "Right Up", {10, 15}},
      {"down from row 15 goes to row 8, same column", "End Down", {70, 8}},
      {"End goes to the last character", "End", {70, 15}},
      {"Home goes back to the first", "Right Down Home", {8, 8}},
      {"other keys are ignored", "PgDn CtrlLeft x", {8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    StartOnBusyScreen(rig, false);
    PushKeys(rig, c.keys);
    ASSERT_FALSE(rig.RunCommand(PickChar));
    EXPECT_EQ(rig.Cursor(), c.cursor);
  }
}

TEST(CharChart, EnterArmsTheCharacterAndTheScreenComesBack) {
  struct Case {
    const char* name;
    const char* keys;
    bool picked;
    int pickedChar;
  };
  // The last key of each script closes the chart, and an Esc or x before it closes a panel. In "F3
  // Esc Esc" the first Esc ends the status panel and only the second reaches the chart.
  const Case cases[] = {
      {"Enter on the first cell gives 0", "Enter", true, 0},
      {"Enter at (10,9) gives 33", "Right Down Enter", true, 33},
      {"End gives 255", "End Enter", true, 255},
      {"Home gives 0", "End Home Enter", true, 0},
      {"Esc arms nothing and keeps the old code", "Right Esc", false, 200},
      {"help from the chart, then a pick", "F1 Esc Right Enter", true, 1},
      {"help paged through, then Esc in the chart", "F1 F1 F1 x Esc", false, 200},
      {"status from the chart, then Esc", "F3 Esc Esc", false, 200},
      {"status and help from the chart, then a pick", "F3 x F1 Esc End Enter", true, 255},
  };
  // Every script runs with both kinds of help, and the same keys must lead to the same result.
  for (const bool helpPages : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (helpPages ? ", help pages loaded" : ", no help pages"));
      EditorRig rig;
      StartOnBusyScreen(rig, helpPages);
      PushKeys(rig, c.keys);
      ASSERT_TRUE(rig.RunCommand(PickChar));
      // Keys left over would mean that the chart had closed too early, for example on an Esc meant
      // for a panel.
      EXPECT_EQ(rig.console.Pending(), 0u);
      EXPECT_EQ(rig.ed.state.charPicked, c.picked);
      EXPECT_EQ(rig.ed.state.pickedChar, c.pickedChar);
      ExpectScreen(rig.video, FillBusyScreen, {});
      EXPECT_EQ(rig.Cursor(), kCallerCursor);
      EXPECT_EQ(rig.exitKey, LastKeyOf(c.keys));
    }
  }
}

TEST(CharChart, ChartIsBackAfterAPanelOpenedFromItCloses) {
  for (const char* keys : {"F1 Esc", "F3 Esc"}) {
    SCOPED_TRACE(keys);
    EditorRig rig;
    StartOnBusyScreen(rig, false);
    // The leading Right takes the cursor off its opening place, so a chart that was merely opened
    // afresh after the panel would fail the check for (10,8).
    PushKeys(rig, std::string("Right ") + keys);
    ASSERT_FALSE(rig.RunCommand(PickChar));
    ExpectChartWindow(rig);
    EXPECT_EQ(rig.Cursor(), std::make_pair(10, 8));
  }
}

TEST(CharChart, ASecondCallDisarmsWithoutShowingTheChart) {
  EditorRig rig;
  StartOnBusyScreen(rig, false);
  // With a character already armed, the call works as a switch: it clears charPicked but leaves
  // the code in pickedChar.
  rig.ed.state.charPicked = true;
  ASSERT_TRUE(rig.RunCommand(PickChar));  // reads no key
  EXPECT_FALSE(rig.ed.state.charPicked);
  EXPECT_EQ(rig.ed.state.pickedChar, 200);
  // No key was read, so the key handed back is the empty one.
  EXPECT_EQ(rig.exitKey, Key{});
  ExpectScreen(rig.video, FillBusyScreen, {});
  EXPECT_EQ(rig.Cursor(), kCallerCursor);
}

TEST(CharChart, F2IsIgnoredByTheEditLoop) {
  EditorRig rig;
  rig.Start();
  PushKeys(rig, "F2 x");
  rig.Run();
  // The x lands in column 40 of row 13, where the cursor stood at the start, so F2 neither moved
  // it nor swallowed the next key. Row 7 would hold the top border of an open chart.
  EXPECT_EQ(RowText(rig.video, 13), std::string(39, ' ') + "x");
  EXPECT_EQ(RowText(rig.video, 7), "");
  EXPECT_FALSE(rig.ed.state.charPicked);
}

}  // namespace
}  // namespace vorlay::test
