// The frame tool on F9: live sizing, the corner keys, the screen edges, the style cycle,
// the chart and the panels opened from inside, and Esc undo.
#include <gtest/gtest.h>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"
#include "tools/frame_tool.h"

namespace vorlay::test {
namespace {

TEST(FrameTool, DrawsASingleLineFrameAtTheCursor) {
  EditorRig rig;
  rig.Start();
  rig.console.PlaceCursor(3, 2);
  // The cell stays blank and only its colour changes, so 1Eh in the result can come from nowhere
  // else.
  Put(rig.video, 3, 2, " ", 0x1E);  // the frame takes the colour of its top-left cell
  PushKeys(rig, "F9 Right Enter");
  rig.Run();
  // The smallest frame is 3 by 3, and one Right makes it 4 wide: columns 3 to 6, rows 2 to 4. The
  // region takes in a margin around it to show that nothing is drawn outside.
  EXPECT_EQ(TextRegion(rig.video, 1, 1, 8, 5), "        \n"
                                               "  ┌──┐  \n"
                                               "  │  │  \n"
                                               "  └──┘  \n"
                                               "        \n");
  // Only the border takes 1Eh; the two cells inside keep 07h.
  EXPECT_EQ(AttrRegion(rig.video, 1, 1, 8, 5), "0707070707070707\n"
                                               "07071E1E1E1E0707\n"
                                               "07071E07071E0707\n"
                                               "07071E1E1E1E0707\n"
                                               "0707070707070707\n");
  EXPECT_EQ(rig.Cursor(), std::make_pair(3, 2));
}

struct FrameCase {
  const char* name;
  int x, y;  // cursor when F9 is pressed
  // Put into frameStyle before F9, so a case can begin next to a limit such as 255.
  std::uint8_t startStyle;
  const char* keys;
  int x1, y1, x2, y2;  // the frame left on the screen; x1 0 means the screen as before
  std::uint8_t style;  // frameStyle afterwards, in which the frame is drawn
};

// Sizes count from the smallest frame, here (10,5)-(12,7). "Right*6 Down*5 Left*2 Up*3" gives
// column 12 + 6 - 2 = 16 and row 7 + 5 - 3 = 9. Styles 1 to 4 are line styles, from 5 on the code
// is the character drawn, and 0 is skipped in both directions. In the cycle and after F2 the first
// Enter only returns to sizing and the second keeps the frame. "F2 Down Right" picks code 32 + 1 =
// 33.
constexpr FrameCase kFrameCases[] = {
    {"Enter keeps the smallest frame", 10, 5, 1, "F9 Enter", 10, 5, 12, 7, 1},
    {"Esc removes the frame", 10, 5, 1, "F9 Right*3 Down*2 Esc", 0, 0, 0, 0, 1},
    {"arrows grow it", 10, 5, 1, "F9 Right*2 Down Enter", 10, 5, 14, 8, 1},
    {"shrinking brings back the text under the old border", 10, 5, 1,
     "F9 Right*6 Down*5 Left*2 Up*3 Enter", 10, 5, 16, 9, 1},
    {"Left and Up stop at 3 by 3", 10, 5, 1, "F9 Left Up Right Left*2 Enter", 10, 5, 12, 7, 1},
    {"plain keys never resize", 10, 5, 1, "F9 H P K M x Enter", 10, 5, 12, 7, 1},
    {"Home stretches to (1,1)", 10, 5, 1, "F9 Right*2 Down Home Enter", 1, 1, 14, 8, 1},
    {"PgUp stretches to the top right", 10, 5, 1, "F9 Right*2 Down PgUp Enter", 10, 1, 80, 8, 1},
    {"End stretches to the bottom left", 10, 5, 1, "F9 Right*2 Down End Enter", 1, 5, 14, 25, 1},
    {"PgDn stretches to (80,25)", 10, 5, 1, "F9 Right*2 Down PgDn Enter", 10, 5, 80, 25, 1},
    {"after Home the corner stays at (1,1)", 10, 5, 1, "F9 Home Left*5 Up*5 Enter", 1, 1, 7, 3, 1},
    {"Right and Down stop at the screen edges", 70, 15, 1, "F9 Right*20 Down*20 Enter", 70, 15, 80,
     25, 1},
    {"at (78,23) the frame cannot grow", 78, 23, 1, "F9 Right Down Enter", 78, 23, 80, 25, 1},
    {"the whole screen", 1, 1, 1, "F9 PgDn Right Down Enter", 1, 1, 80, 25, 1},
    {"S Up from style 4 gives character 5", 10, 5, 4, "F9 S Up Enter Enter", 10, 5, 12, 7, 5},
    {"s Up from 255 wraps to 1", 10, 5, 255, "F9 s Up Enter Enter", 10, 5, 12, 7, 1},
    {"Down from 1 wraps to 255", 10, 5, 1, "F9 S Down Enter Enter", 10, 5, 12, 7, 255},
    {"Down from 5 gives line style 4", 10, 5, 5, "F9 S Down Enter Enter", 10, 5, 12, 7, 4},
    {"style 32 draws blanks", 10, 5, 31, "F9 S Up Enter Enter", 10, 5, 12, 7, 32},
    {"Esc in the cycle restores the style and sizing goes on", 10, 5, 2, "F9 S Up*2 Esc Right Enter",
     10, 5, 13, 7, 2},
    {"F2 draws the frame in the picked character", 10, 5, 1, "F9 Right F2 Down Right Enter Enter",
     10, 5, 13, 7, 33},
    {"F2 with the chart cancelled keeps the style", 10, 5, 2, "F9 F2 Esc Enter", 10, 5, 12, 7, 2},
    {"a picked code 1 is line style 1", 10, 5, 2, "F9 F2 Right Enter Enter", 10, 5, 12, 7, 1},
    {"F1 over the frame, then Enter", 10, 5, 1, "F9 Right F1 x Right Enter", 10, 5, 14, 7, 1},
    {"F3 over the frame, then Esc", 10, 5, 1, "F9 Right F3 x Esc", 0, 0, 0, 0, 1},
    {"F1 inside the style cycle", 10, 5, 1, "F9 S F1 x Up Enter Enter", 10, 5, 12, 7, 2},
};

TEST(FrameTool, SizesRestylesAndUndoesTheFrame) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    rig.Start();
    FillBusyScreen(rig.video);
    rig.ed.state.frameStyle = c.startStyle;
    rig.console.PlaceCursor(c.x, c.y);
    // Copied before any key runs. For an undone frame it stays as it is, so the whole screen must
    // match the one F9 found.
    Video expected = rig.video;
    // The colour comes from the top-left cell of the finished frame. After Home that is (1,1), not
    // the cell where F9 was pressed.
    if (c.x1 != 0) PaintFrame(expected, c.x1, c.y1, c.x2, c.y2, c.style, BusyAttr(c.x1, c.y1));
    PushKeys(rig, c.keys);
    rig.Run();
    EXPECT_EQ(Screen(rig.video), Screen(expected));
    EXPECT_EQ(rig.Cursor(), std::make_pair(c.x, c.y));
    EXPECT_EQ(rig.ed.state.frameStyle, c.style);
    // The chart opened with F2 arms the character it returns. The frame tool has to disarm it
    // again, or the next call of the chart would only switch it off without opening.
    EXPECT_FALSE(rig.ed.state.charPicked);
  }
}

TEST(FrameTool, DoesNothingWhereNoFrameFits) {
  // A frame needs three columns and three rows, so (78,23) is the last place where one fits. From
  // column 79 it would reach 81, and from row 24 it would reach 26.
  const std::pair<int, int> kPlaces[] = {{79, 10}, {80, 10}, {10, 24}, {10, 25}, {79, 24}, {80, 25}};
  for (const auto& [x, y] : kPlaces) {
    SCOPED_TRACE(testing::Message() << "F9 at (" << x << "," << y << ")");
    EditorRig rig;
    rig.Start();
    FillBusyScreen(rig.video);
    // Marks the undo image, so that a copy of the screen taken before the size check would
    // overwrite the mark.
    rig.ed.state.backupImage().bytes.fill(0xAB);
    rig.console.PlaceCursor(x, y);
    const std::string before = Screen(rig.video);
    PushKeys(rig, "F9");
    rig.Run();
    EXPECT_EQ(Screen(rig.video), before);
    EXPECT_EQ(rig.Cursor(), std::make_pair(x, y));
    EXPECT_EQ(rig.ed.state.backupImage().bytes[0], 0xAB) << "no undo copy may be taken";
  }
}

TEST(FrameTool, SizingAndTheStyleCycleReturnTheirClosingKey) {
  const struct {
    const char* keys;
    Key (*tool)(Editor&, FrameGeometry&);
  } kCases[] = {
      {"Right Enter", SizeFrame},
      {"Right Esc", SizeFrame},
      {"Up Enter", [](Editor& ed, FrameGeometry& frame) { return CycleFrameStyle(ed, frame); }},
      {"Up Esc", [](Editor& ed, FrameGeometry& frame) { return CycleFrameStyle(ed, frame); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    EditorRig rig;
    rig.Start();
    // The tools are called directly here and not through F9, so the test itself has to provide the
    // undo copy of the screen.
    rig.ed.screen.SaveScreen(rig.ed.state.backupImage());
    FrameGeometry frame{10, 5, 2, 2};
    PushKeys(rig, c.keys);
    ASSERT_TRUE(rig.RunCommand([&](Editor& ed) { return c.tool(ed, frame); }));
    // Both ways out end the tool, and the returned key is what tells keeping from undoing.
    EXPECT_EQ(rig.exitKey, LastKeyOf(c.keys));
    // The closing key is taken from the queue and not left there for the next reader.
    EXPECT_EQ(rig.console.Pending(), 0u);
  }
}

}  // namespace
}  // namespace vorlay::test
