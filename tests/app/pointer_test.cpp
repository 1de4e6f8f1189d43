// The pointer as a shortcut, through the edit loop and the session's meaning of it: each
// script with the pointer leaves the editor exactly as a script of keys does (screen,
// cursor, current attribute, picked character), in the edit loop, block marking, the chart,
// both pickers, the frame tool, large letters, the coordinate cursor and the dialogs; where
// no key script says it as well, paint mode's lines and the half-block brush are checked
// cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "app/session_listener.h"
#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tools/half_blocks.h"

namespace vorlay::test {
namespace {

// An editor with the session's listener, as the program runs it, from the cursor at (40,13).
struct Session {
  explicit Session(void (*arrange)(Video&)) : listener(rig.ed) {
    rig.Start();
    arrange(rig.video);
    rig.ed.state.currentAttr = rig.video.ReadByte(CellOffset(40, 13) + 1);
    rig.video.SetCursor(40, 13);
    rig.console.SetListener(&listener);
  }
  // Runs the edit loop on `keys`; what the user would then see and the editor keeps.
  std::string After(std::string_view keys) {
    PushKeys(rig, keys);
    rig.Run();
    const EditorState& st = rig.ed.state;
    return TextSnapshot(rig.video) + AttrSnapshot(rig.video) + "cursor " + std::to_string(rig.video.CursorX()) +
           "," + std::to_string(rig.video.CursorY()) + ", attribute " + std::to_string(st.currentAttr) +
           ", picked " + (st.charPicked ? std::to_string(st.pickedChar) : "none") + ", mode " +
           std::string(st.mode.mode->name);
  }
  EditorRig rig;
  SessionListener listener;
};

struct Shortcut {
  const char* name;
  const char* pointer;
  const char* keys;
};

const Shortcut kShortcuts[] = {
    {"a press places the cursor", "Press@10,5 'x'", "Home Down*4 Right*9 'x'"},
    {"a click is no block", "Press@10,5 Release@10,5 'x'", "Home Down*4 Right*9 'x'"},
    {"a drag marks a block from the press to the release", "Press@10,5 Drag@12,6 Release@14,7 D",
     "Home Down*4 Right*9 F10 Right*4 Down*2 D"},
    {"a drag's block is one undo step", "Press@10,5 Drag@14,7 Release@14,7 D CtrlZ",
     "Home Down*4 Right*9 F10 Right*4 Down*2 D CtrlZ"},
    {"the pointer moves the cursor while marking", "F10 Press@50,20 M Right Enter",
     "F10 Right*10 Down*7 M Right Enter"},
    {"a tool that reads no pointer ignores it", "F10 Right*2 M Press@30,20 Drag@31,20 Right Enter",
     "F10 Right*2 M Right Enter"},
    {"a press on a chart character picks it", "F5 F2 Press@10,10 Right Enter", "F5 F2 Right Down*2 Enter Right Enter"},
    {"so does one on the blank right of it", "F5 F2 Press@11,10 Right Enter", "F5 F2 Right Down*2 Enter Right Enter"},
    {"a press on the chart's frame does nothing", "F5 F2 Press@7,7 Enter Right Enter", "F5 F2 Enter Right Enter"},
    {"a press outside the chart is Esc", "F5 F2 Press@1,1 Right Enter", "F5 F2 Esc Right Enter"},
    {"a press on a background picks it", "AltB Press@5,4", "AltB Down*2 Enter"},
    {"a press on a foreground picks it", "AltF Press@4,3", "AltF Left*6 Down Enter"},
    {"a press outside a picker is Esc", "AltF Press@40,20", "AltF Esc"},
    {"a press takes the frame's corner there", "F9 Press@45,16 Enter", "F9 Right*3 Down Enter"},
    {"the frame stays 3 by 3 at least", "F9 Press@1,1 Enter", "F9 Enter"},
    {"a press takes the large letters' bar to its cell", "AltL Press@25,10 'A' Enter", "AltL Left*2 'A' Enter"},
    {"a press below the letter cells leaves the bar", "AltL Press@25,25 'A' Enter", "AltL 'A' Enter"},
    {"a press takes the coordinate marker", "AltU Press@10,5 'x' Enter", "AltU Left*30 Up*8 'x' Enter"},
    {"a press outside a dialog is Esc", "AltW Press@40,20", "AltW Esc"},
    {"a press inside it means nothing", "AltW Press@40,3 Esc", "AltW Esc"},
    {"a press outside the quit question says no", "AltX Press@40,20 'x'", "AltX Esc 'x'"},
};

TEST(Pointer, DoesWhatItsKeysDo) {
  for (const Shortcut& c : kShortcuts) {
    Session byPointer(FillBusyScreen);
    Session byKeys(FillBusyScreen);
    EXPECT_EQ(byPointer.After(c.pointer), byKeys.After(c.keys)) << c.name;
    EXPECT_FALSE(byPointer.rig.ed.state.quitRequested) << c.name;
  }
}

// A page of blanks in light grey on black with the cell (40,13) where paint mode starts
// yellow on blue: the paint attribute.
void ArrangePaint(Video& video) {
  for (int y = 1; y <= kScreenRows; ++y) Put(video, 1, y, std::string(kScreenColumns, ' '), 0x07);
  Put(video, 40, 13, "C", 0x1E);
}

struct PaintedCell {
  int x, y;
  std::uint8_t code, attr;
};

struct PaintCase {
  const char* name;
  const char* keys;
  std::vector<PaintedCell> painted;
};

const PaintCase kPaintCases[] = {
    {"a press paints its cell and a report ten cells on the cells between",
     "F5 Press@10,5 Drag@14,5 Release@14,5 Enter",
     {{10, 5, ' ', 0x1E}, {11, 5, ' ', 0x1E}, {12, 5, ' ', 0x1E}, {13, 5, ' ', 0x1E}, {14, 5, ' ', 0x1E}}},
    {"a slanting line has no gaps", "F5 Press@1,1 Drag@5,3 Enter",
     {{1, 1, ' ', 0x1E}, {2, 1, ' ', 0x1E}, {3, 2, ' ', 0x1E}, {4, 2, ' ', 0x1E}, {5, 3, ' ', 0x1E}}},
    {"a line back up and left", "F5 Press@5,3 Drag@5,1 Drag@3,1 Enter",
     {{3, 1, ' ', 0x1E}, {4, 1, ' ', 0x1E}, {5, 1, ' ', 0x1E}, {5, 2, ' ', 0x1E}, {5, 3, ' ', 0x1E}}},
    {"after a release a move paints nothing", "F5 Press@10,5 Release@10,5 Drag@14,5 Enter", {{10, 5, ' ', 0x1E}}},
    {"the button held before paint mode began paints nothing", "F5 Drag@14,5 Drag@20,5 Enter", {}},
    {"Esc takes the pointer's painting back", "F5 Press@10,5 Drag@20,9 Esc", {}},
    {"the half-block brush: each arrow paints one pixel, two make a full block", "F5 Tab Right Right Down Enter",
     {{41, 13, kUpperHalfBlock, 0x0E}, {42, 13, kFullBlock, 0x0E}}},
    {"Down twice goes on to the upper half of the next row", "F5 Tab Down Down Enter",
     {{40, 13, kLowerHalfBlock, 0x1E}, {40, 14, kUpperHalfBlock, 0x0E}}},
    {"a drag with the brush paints every pixel between, on the brush's half", "F5 Tab Press@5,3 Drag@5,6 Enter",
     {{5, 3, kFullBlock, 0x0E}, {5, 4, kFullBlock, 0x0E}, {5, 5, kFullBlock, 0x0E}, {5, 6, kUpperHalfBlock, 0x0E}}},
    {"Tab again paints cells", "F5 Tab Tab Right Enter", {{41, 13, ' ', 0x1E}}},
    {"Esc takes the brush's pixels back", "F5 Tab Right Down Press@1,1 Drag@9,9 Esc", {}},
};

TEST(Pointer, PaintsEveryCellOrPixelOnItsWay) {
  for (const PaintCase& c : kPaintCases) {
    Session session(ArrangePaint);
    Video expected = session.rig.video;
    for (const PaintedCell& cell : c.painted) PutCell(expected, cell.x, cell.y, cell.code, cell.attr);
    PushKeys(session.rig, c.keys);
    session.rig.Run();
    EXPECT_EQ(CellChanges(expected, session.rig.video), "") << c.name;
    EXPECT_EQ(session.rig.console.Pending(), 0u) << c.name;
  }
}

TEST(Pointer, PaintingIsOneUndoStep) {
  Session session(ArrangePaint);
  const Video before = session.rig.video;
  PushKeys(session.rig, "F5 Press@10,5 Drag@20,9 Tab Down Right Enter CtrlZ");
  session.rig.Run();
  EXPECT_EQ(CellChanges(before, session.rig.video), "");
}

}  // namespace
}  // namespace vorlay::test
