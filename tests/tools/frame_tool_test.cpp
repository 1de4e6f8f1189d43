// The frame tool on F9: live sizing, the corner keys, the screen edges, the style cycle,
// the chart and the panels opened from inside, and Esc undo.
#include <gtest/gtest.h>

#include "key_script.h"
#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"
#include "tools/frame_tool.h"

namespace vorlay::test {
namespace {

TEST(FrameTool, DrawsASingleLineFrameAtTheCursor) {
  EditorRig rig;
  rig.Start();
  rig.console.PlaceCursor(3, 2);
  Put(rig.video, 3, 2, " ", 0x1E);  // the frame takes the colour of its top-left cell
  FeedKeyScript(rig, "{F9}{R}{Enter}");
  rig.Run();
  EXPECT_EQ(TextRegion(rig.video, 1, 1, 8, 5), "        \n"
                                               "  ┌──┐  \n"
                                               "  │  │  \n"
                                               "  └──┘  \n"
                                               "        \n");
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
  std::uint8_t startStyle;
  const char* keys;
  int x1, y1, x2, y2;  // the frame left on the screen; x1 0 means the screen as before
  std::uint8_t style;  // frameStyle afterwards, in which the frame is drawn
};

constexpr FrameCase kFrameCases[] = {
    {"Enter keeps the smallest frame", 10, 5, 1, "{F9}{Enter}", 10, 5, 12, 7, 1},
    {"Esc removes the frame", 10, 5, 1, "{F9}{R3}{D2}{Esc}", 0, 0, 0, 0, 1},
    {"arrows grow it", 10, 5, 1, "{F9}{R2}{D}{Enter}", 10, 5, 14, 8, 1},
    {"shrinking brings back the text under the old border", 10, 5, 1, "{F9}{R6}{D5}{L2}{U3}{Enter}",
     10, 5, 16, 9, 1},
    {"Left and Up stop at 3 by 3", 10, 5, 1, "{F9}{L}{U}{R}{L2}{Enter}", 10, 5, 12, 7, 1},
    {"plain keys never resize", 10, 5, 1, "{F9}HPKMx{Enter}", 10, 5, 12, 7, 1},
    {"Home stretches to (1,1)", 10, 5, 1, "{F9}{R2}{D}{Home}{Enter}", 1, 1, 14, 8, 1},
    {"PgUp stretches to the top right", 10, 5, 1, "{F9}{R2}{D}{PgUp}{Enter}", 10, 1, 80, 8, 1},
    {"End stretches to the bottom left", 10, 5, 1, "{F9}{R2}{D}{End}{Enter}", 1, 5, 14, 25, 1},
    {"PgDn stretches to (80,25)", 10, 5, 1, "{F9}{R2}{D}{PgDn}{Enter}", 10, 5, 80, 25, 1},
    {"after Home the corner stays at (1,1)", 10, 5, 1, "{F9}{Home}{L5}{U5}{Enter}", 1, 1, 7, 3, 1},
    {"Right and Down stop at the screen edges", 70, 15, 1, "{F9}{R20}{D20}{Enter}", 70, 15, 80, 25, 1},
    {"at (78,23) the frame cannot grow", 78, 23, 1, "{F9}{R}{D}{Enter}", 78, 23, 80, 25, 1},
    {"the whole screen", 1, 1, 1, "{F9}{PgDn}{R}{D}{Enter}", 1, 1, 80, 25, 1},
    {"S Up from style 4 gives character 5", 10, 5, 4, "{F9}S{U}{Enter}{Enter}", 10, 5, 12, 7, 5},
    {"s Up from 255 wraps to 1", 10, 5, 255, "{F9}s{U}{Enter}{Enter}", 10, 5, 12, 7, 1},
    {"Down from 1 wraps to 255", 10, 5, 1, "{F9}S{D}{Enter}{Enter}", 10, 5, 12, 7, 255},
    {"Down from 5 gives line style 4", 10, 5, 5, "{F9}S{D}{Enter}{Enter}", 10, 5, 12, 7, 4},
    {"style 32 draws blanks", 10, 5, 31, "{F9}S{U}{Enter}{Enter}", 10, 5, 12, 7, 32},
    {"Esc in the cycle restores the style and sizing goes on", 10, 5, 2, "{F9}S{U2}{Esc}{R}{Enter}",
     10, 5, 13, 7, 2},
    {"F2 draws the frame in the picked character", 10, 5, 1, "{F9}{R}{F2}{D}{R}{Enter}{Enter}", 10, 5,
     13, 7, 33},
    {"F2 with the chart cancelled keeps the style", 10, 5, 2, "{F9}{F2}{Esc}{Enter}", 10, 5, 12, 7, 2},
    {"a picked code 1 is line style 1", 10, 5, 2, "{F9}{F2}{R}{Enter}{Enter}", 10, 5, 12, 7, 1},
    {"F1 over the frame, then Enter", 10, 5, 1, "{F9}{R}{F1}x{R}{Enter}", 10, 5, 14, 7, 1},
    {"F3 over the frame, then Esc", 10, 5, 1, "{F9}{R}{F3}x{Esc}", 0, 0, 0, 0, 1},
    {"F1 inside the style cycle", 10, 5, 1, "{F9}S{F1}x{U}{Enter}{Enter}", 10, 5, 12, 7, 2},
};

TEST(FrameTool, SizesRestylesAndUndoesTheFrame) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    rig.Start();
    FillPattern(rig.video);
    rig.ed.state.frameStyle = c.startStyle;
    rig.console.PlaceCursor(c.x, c.y);
    Video expected = rig.video;
    if (c.x1 != 0) PaintFrame(expected, c.x1, c.y1, c.x2, c.y2, c.style, PatternAttr(c.x1, c.y1));
    FeedKeyScript(rig, c.keys);
    rig.Run();
    EXPECT_EQ(Screen(rig.video), Screen(expected));
    EXPECT_EQ(rig.Cursor(), std::make_pair(c.x, c.y));
    EXPECT_EQ(rig.ed.state.frameStyle, c.style);
    EXPECT_FALSE(rig.ed.state.charPicked);
    EXPECT_EQ(rig.ed.state.lastKey, 0);
  }
}

TEST(FrameTool, DoesNothingWhereNoFrameFits) {
  const std::pair<int, int> kPlaces[] = {{79, 10}, {80, 10}, {10, 24}, {10, 25}, {79, 24}, {80, 25}};
  for (const auto& [x, y] : kPlaces) {
    SCOPED_TRACE(testing::Message() << "F9 at (" << x << "," << y << ")");
    EditorRig rig;
    rig.Start();
    FillPattern(rig.video);
    rig.ed.state.backupImage().bytes.fill(0xAB);
    rig.console.PlaceCursor(x, y);
    const std::string before = Screen(rig.video);
    FeedKeyScript(rig, "{F9}");
    rig.Run();
    EXPECT_EQ(Screen(rig.video), before);
    EXPECT_EQ(rig.Cursor(), std::make_pair(x, y));
    EXPECT_EQ(rig.ed.state.backupImage().bytes[0], 0xAB) << "no undo copy may be taken";
  }
}

TEST(FrameTool, SizeFrameReturnsItsClosingKeyAndTheCycleReturnsZero) {
  const struct {
    const char* keys;
    void (*tool)(Editor&);
    std::uint8_t lastKey;
  } kCases[] = {
      {"{R}{Enter}", SizeFrame, key::kEnter},
      {"{R}{Esc}", SizeFrame, key::kEsc},
      {"{U}{Enter}", CycleFrameStyle, 0},
      {"{U}{Esc}", CycleFrameStyle, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    EditorRig rig;
    rig.Start();
    EditorState& st = rig.ed.state;
    rig.ed.screen.SaveScreen(st.backupImage());
    st.blockX1 = 10, st.blockY1 = 5, st.spanX = 2, st.spanY = 2;
    FeedKeyScript(rig, c.keys);
    c.tool(rig.ed);
    EXPECT_EQ(st.lastKey, c.lastKey);
  }
}

}  // namespace
}  // namespace vorlay::test
