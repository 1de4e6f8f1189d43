// The background and foreground pickers (block use and Alt-B/Alt-F on the whole screen)
// and the block colour menu: panels, cursor wrap, attribute replacement, undo.
#include <gtest/gtest.h>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"
#include "tools/colour_pickers.h"

namespace vorlay::test {
namespace {

using Picker = Key (*)(Editor&, const PickerTarget&);

// Three rows of text in mixed attributes; the block under test is (21,12)-(24,13),
// whose top-left cell is in 07h.
void ArrangeColours(Video& video) {
  // The 07h cells run on past the block on both sides (a and f in row 12, i and n in row 13), so a
  // replacement that spills over its edges shows up.
  Put(video, 20, 12, "abc", 0x07);
  // This cell lies inside the block in another attribute, and a replacement of 07h has to step
  // over it.
  Put(video, 23, 12, "d", 0x4E);
  Put(video, 24, 12, "ef", 0x07);
  Put(video, 26, 12, "gh", 0x0E);
  Put(video, 20, 13, "ijklmn", 0x07);
  Put(video, 26, 13, "op", 0x0E);
  // Together with gh and op these are all the cells in 0Eh, which the tests on the whole screen
  // replace.
  Put(video, 20, 14, "qrstuvwx", 0x0E);
}

EditorRig& StartRig(EditorRig& rig) {
  rig.Start();
  ArrangeColours(rig.video);
  // F1 then opens the not-found panel, which a single key closes.
  rig.ed.state.helpLoaded = false;
  return rig;
}

// Runs `picker` on the block (x1,y1)-(x2,y2); false while it waits for a key.
bool RunOnBlock(EditorRig& rig, Picker picker, int x1, int y1, int x2, int y2) {
  // The picker takes a target besides the editor, so the lambda binds the block to it. Its
  // returned key is what the tests later find in rig.exitKey.
  return rig.RunCommand(
      [&](Editor& ed) { return picker(ed, PickerTarget::Block(x1, y1, x2, y2)); });
}

TEST(ColourPickers, PanelOpensOnTheSideAwayFromTheAnchor) {
  struct Case {
    const char* name;
    Picker picker;
    int anchorX;
    int frameLeft, frameRight, frameBottom;
    std::pair<int, int> startCursor;
  };
  // Each pair of cases sits on both sides of the switch. The background panel goes to the right up
  // to anchor column 8 and to the left from 9; for the wider foreground panel the switch lies
  // between 10 and 11.
  const Case cases[] = {
      {"background, anchor in column 8", PickBackground, 8, 74, 79, 10, {75, 2}},
      {"background, anchor in column 9", PickBackground, 9, 2, 7, 10, {3, 2}},
      {"foreground, anchor in column 10", PickForeground, 10, 70, 79, 6, {78, 2}},
      {"foreground, anchor in column 11", PickForeground, 11, 2, 11, 6, {10, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    StartRig(rig);
    // A block of one cell in row 20 lies below both panels, so only its column can matter for the
    // side.
    ASSERT_FALSE(RunOnBlock(rig, c.picker, c.anchorX, 20, c.anchorX, 20));
    // The cells between the side borders: 79 - 74 - 1 = 4 for the background panel and 79 - 70 - 1
    // = 8 for the foreground panel.
    const int inner = c.frameRight - c.frameLeft - 1;
    const std::string margin(static_cast<std::size_t>(c.frameLeft - 1), ' ');
    EXPECT_EQ(RowText(rig.video, 1), margin + "┌" + Repeat("─", inner) + "┐");
    EXPECT_EQ(RowText(rig.video, c.frameBottom),
              margin + "└" + Repeat("─", inner) + "┘");
    // The background cursor starts on the first swatch, one column inside the frame. The
    // foreground cursor starts on sample 7, the eighth column: 71 + 7 = 78 at the right, 3 + 7 =
    // 10 at the left.
    EXPECT_EQ(rig.Cursor(), c.startCursor);
  }
}

TEST(ColourPickers, BackgroundPanelShowsTheEightSwatches) {
  EditorRig rig;
  StartRig(rig);
  ASSERT_FALSE(RunOnBlock(rig, PickBackground, 21, 12, 24, 13));
  EXPECT_EQ(TextRegion(rig.video, 2, 1, 7, 10),
            "┌────┐\n" + Repeat("│    │\n", 8) + "└────┘\n");
  EXPECT_EQ(AttrRegion(rig.video, 2, 1, 7, 1), "0E0E0E0E0E0E\n");
  // Row 2 + n shows background n under foreground 7, so the swatches run from 07h in row 2 to 77h
  // in row 9.
  EXPECT_EQ(AttrRegion(rig.video, 3, 2, 6, 9),
            "07070707\n17171717\n27272727\n37373737\n"
            "47474747\n57575757\n67676767\n77777777\n");
}

TEST(ColourPickers, ForegroundSamplesStandOnTheAnchorsBackground) {
  EditorRig rig;
  StartRig(rig);
  // The anchor gets background 1 in place of 0, because samples on background 0 would look the
  // same whether or not the picker read the anchor.
  Put(rig.video, 21, 12, "b", 0x1E);
  ASSERT_FALSE(RunOnBlock(rig, PickForeground, 21, 12, 24, 13));
  EXPECT_EQ(TextRegion(rig.video, 2, 1, 11, 6),
            "┌────────┐\n" + Repeat("│BBBBBBBB│\n", 4) + "└────────┘\n");
  // Each row holds eight foregrounds, and the lower two rows repeat the sixteen with the blink
  // bit. The sample at (4,4) is foreground 1 on background 1 with blink: 80h + 10h + 01h = 91h.
  EXPECT_EQ(AttrRegion(rig.video, 3, 2, 10, 5),
            "1011121314151617\n18191A1B1C1D1E1F\n9091929394959697\n98999A9B9C9D9E9F\n");
}

TEST(ColourPickers, CursorWrapsWithinThePanel) {
  struct Case {
    const char* name;
    Picker picker;
    const char* keys;
    std::pair<int, int> cursor;
  };
  // Anchor in column 21: both panels open at the left, swatches and samples from column 3.
  const Case cases[] = {
      {"up from the first swatch goes to the last", PickBackground, "Up", {3, 9}},
      {"down from the last swatch goes to the first", PickBackground, "Up Down", {3, 2}},
      {"the background panel ignores sideways keys", PickBackground, "Left Right Left", {3, 2}},
      {"a typed H moves like Up, since both leave 72", PickBackground, "H", {3, 9}},
      {"left from the first column goes to the last, same row", PickForeground,
       "Down Left*7 Left", {10, 3}},
      {"right from the last column goes to the first", PickForeground, "Right", {3, 2}},
      {"up from row 2 goes to row 5", PickForeground, "Up", {10, 5}},
      {"down from row 5 goes to row 2", PickForeground, "Up Down", {10, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    StartRig(rig);
    PushKeys(rig, c.keys);
    // None of the scripts holds Enter or Esc, so the picker is still waiting and its cursor can be
    // read.
    ASSERT_FALSE(RunOnBlock(rig, c.picker, 21, 12, 24, 13));
    EXPECT_EQ(rig.Cursor(), c.cursor);
  }
}

TEST(ColourPickers, BlockUseReplacesTheAnchorsAttributeInsideTheBlock) {
  struct Case {
    const char* name;
    Picker picker;
    int x1, y1, x2, y2;
    const char* keys;
    std::vector<CellRun> changes;
  };
  // The starting place does not depend on the anchor's colour. For the cell d in 4Eh, Down*3
  // counts from swatch 0 to 3 and gives 3Eh. In the blink case, the way from (10,2) to (9,4) ends
  // on foreground 6 with blink, which turns 07h into 86h.
  const Case cases[] = {
      {"background: only cells in the anchor's attribute, only in the block", PickBackground,
       21, 12, 24, 13, "Down Enter",
       {{21, 12, "bc", 0x17}, {24, 12, "e", 0x17}, {21, 13, "jklm", 0x17}}},
      {"foreground with blink keeps the old background", PickForeground, 21, 12, 24, 13,
       "Down Down Left Enter",
       {{21, 12, "bc", 0x86}, {24, 12, "e", 0x86}, {21, 13, "jklm", 0x86}}},
      {"one-cell block", PickBackground, 23, 12, 23, 12, "Down*3 Enter", {{23, 12, "d", 0x3E}}},
      {"the colour the block already has changes nothing", PickBackground, 21, 12, 24, 13,
       "Enter", {}},
      {"Esc changes nothing", PickForeground, 21, 12, 24, 13, "Down Left Esc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    StartRig(rig);
    // The far corner is where marking a block leaves the cursor. Starting there shows that the
    // picker itself takes it to the top-left cell, even after Esc.
    rig.console.PlaceCursor(c.x2, c.y2);
    PushKeys(rig, c.keys);
    ASSERT_TRUE(RunOnBlock(rig, c.picker, c.x1, c.y1, c.x2, c.y2));
    ExpectScreen(rig.video, ArrangeColours, c.changes);
    EXPECT_EQ(rig.Cursor(), std::make_pair(c.x1, c.y1));
    EXPECT_EQ(rig.exitKey, LastKeyOf(c.keys));
  }
}

TEST(ColourPickers, AltBAndAltFReplaceTheCurrentAttributeOnTheWholeScreen) {
  struct Case {
    const char* name;
    std::uint8_t currentAttr;
    std::pair<int, int> cursor;
    const char* keys;
    std::vector<CellRun> changes;
    std::uint8_t currentAttrAfter;
  };
  // Only the places and texts of the cells in 0Eh matter here; recoloured() fills in the attribute
  // each case expects.
  const std::vector<CellRun> inCurrentAttr = {
      {26, 12, "gh", 0}, {26, 13, "op", 0}, {20, 14, "qrstuvwx", 0}};
  // Works on a copy, so the shared list stays as it is for the next case.
  auto recoloured = [&](std::uint8_t attr) {
    std::vector<CellRun> runs = inCurrentAttr;
    for (CellRun& run : runs) run.attr = attr;
    return runs;
  };
  // Two attributes are in play. The one in currentAttr before the key is what gets replaced;
  // afterwards currentAttr is read from the cursor cell, with any new colour already in it. With
  // the cursor on (26,12) that cell goes from 0Eh to 0Fh and currentAttr ends as 0Fh; on (23,12)
  // the cell stays 4Eh, and so does currentAttr.
  const Case cases[] = {
      {"Alt-B changes only cells in currentAttr, not the cursor cell", 0x0E, {21, 12},
       "AltB Down Down Enter", recoloured(0x2E), 0x07},
      {"Alt-F on a cell in currentAttr: currentAttr follows it", 0x0E, {26, 12},
       "AltF Down Enter", recoloured(0x0F), 0x0F},
      {"Alt-F keeps currentAttr's background, not that of the samples", 0x0E, {23, 12},
       "AltF Down Enter", recoloured(0x0F), 0x4E},
      {"Alt-F then Esc still takes currentAttr from the cursor cell", 0x0E, {23, 12}, "AltF Esc",
       {}, 0x4E},
      {"no cell in currentAttr: nothing changes", 0x71, {21, 12}, "AltB Down Enter", {}, 0x07},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    StartRig(rig);
    // Set after StartRig and before the keys run, since the picker opened by Alt-B or Alt-F takes
    // the attribute to look for from here.
    rig.ed.state.currentAttr = c.currentAttr;
    rig.console.PlaceCursor(c.cursor.first, c.cursor.second);
    PushKeys(rig, c.keys);
    rig.Run();
    ExpectScreen(rig.video, ArrangeColours, c.changes);
    EXPECT_EQ(rig.Cursor(), c.cursor);
    EXPECT_EQ(rig.ed.state.currentAttr, c.currentAttrAfter);
  }
}

TEST(BlockColourMenu, CursorLeftOfOrAboveTheStartDoesNothing) {
  // The block starts at (21,12). The first place is one column too far left, the second one row
  // too high, so each condition is tried by itself.
  const std::pair<int, int> cursors[] = {{20, 13}, {22, 11}};
  for (const auto& [x, y] : cursors) {
    SCOPED_TRACE("cursor at (" + std::to_string(x) + "," + std::to_string(y) + ")");
    EditorRig rig;
    StartRig(rig);
    rig.ed.screen.SaveScreen(rig.ed.state.toolImage());  // an outer tool's copy to keep
    const std::string toolCopy = TextSnapshot(rig.ed.state.toolImage());
    // The screen now differs from the image saved above, so a menu that saved it again before
    // checking the cursor would change toolImage.
    FillBusyScreen(rig.video);
    const std::string busyScreen = TextSnapshot(rig.video);
    rig.console.PlaceCursor(x, y);
    // Returns without reading a key.
    ASSERT_TRUE(rig.RunCommand([](Editor& ed) { return BlockColourMenu(ed, 21, 12); }));
    EXPECT_EQ(TextSnapshot(rig.ed.state.toolImage()), toolCopy);
    EXPECT_EQ(TextSnapshot(rig.video), busyScreen);
    EXPECT_EQ(rig.exitKey, Key{});
  }
}

TEST(BlockColourMenu, PicksStackUpUntilEnterKeepsOrEscUndoesThem) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<CellRun> changes;
    std::pair<int, int> cursor;
  };
  // Each pick takes the anchor's attribute afresh. Alt-B turns 07h into 17h, then Alt-F looks for
  // 17h and makes it 1Fh, so the same cells change twice. The d in 4Eh matches neither time. An
  // Enter inside a picker only returns to the menu; one more is needed to keep the result.
  const Case cases[] = {
      {"Enter keeps both picks; the second recolours the first one's cells again",
       "AltB Down Enter AltF Down Enter Enter",
       {{21, 12, "bc", 0x1F}, {24, 12, "e", 0x1F}, {21, 13, "jklm", 0x1F}}, {21, 12}},
      {"Esc after several picks restores the screen as the menu found it",
       "AltB Down Enter AltF Down Enter Esc", {}, {21, 12}},
      {"Esc in a picker does not close the menu", "AltB Esc AltF Down Enter Enter",
       {{21, 12, "bc", 0x0F}, {24, 12, "e", 0x0F}, {21, 13, "jklm", 0x0F}}, {21, 12}},
      {"help and status open and close inside the menu; Esc still undoes",
       "AltB Down Enter F1 Esc F3 Esc Esc", {}, {21, 12}},
      {"status inside the menu, then a pick kept", "F3 x AltB Down Enter Enter",
       {{21, 12, "bc", 0x17}, {24, 12, "e", 0x17}, {21, 13, "jklm", 0x17}}, {21, 12}},
      {"Esc with no pick leaves the cursor on the far corner", "Esc", {}, {24, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    StartRig(rig);
    // The cursor marks the far corner of the block, and the start (21,12) is passed to the menu. A
    // picker moves the cursor to the start, so only the case without a pick ends at (24,13).
    rig.console.PlaceCursor(24, 13);
    PushKeys(rig, c.keys);
    ASSERT_TRUE(rig.RunCommand([](Editor& ed) { return BlockColourMenu(ed, 21, 12); }));
    // A menu that closed on an Enter or Esc meant for a picker or panel would leave keys behind.
    EXPECT_EQ(rig.console.Pending(), 0u);
    ExpectScreen(rig.video, ArrangeColours, c.changes);
    EXPECT_EQ(rig.Cursor(), c.cursor);
    EXPECT_EQ(rig.exitKey, LastKeyOf(c.keys));
  }
}

}  // namespace
}  // namespace vorlay::test
