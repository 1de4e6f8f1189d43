// The coordinate cursor driven through the edit loop: junction and label by place,
// movement, placed characters, and the ways out with Enter and Esc.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"

namespace vorlay::test {
namespace {

using Place = std::pair<int, int>;

// Used for failure messages only. Unlike the label on the screen, which pads to two places as in
// "( 1, 1)", it writes plain numbers.
std::string PlaceName(Place place) {
  return "(" + std::to_string(place.first) + "," + std::to_string(place.second) + ")";
}

// An editor with a busy screen and the cursor at `start`, about to press Alt-U.
struct CursorRig {
  explicit CursorRig(Place start) {
    rig.Start();
    FillBusyScreen(rig.video);
    // Copied before Alt-U runs, so it holds neither marker nor label. The tests build their
    // expected screens on it.
    background = rig.video;
    rig.video.SetCursor(start.first, start.second);
    // The key is only queued here. A test adds its own keys behind it and then calls Run, which
    // works through them all in one go.
    PushKeys(rig, "AltU");
  }

  EditorRig rig;
  Video background;
};

TEST(CoordinateCursor, JunctionAndLabelByPlace) {
  struct Case {
    Place marker;
    std::uint8_t junction;
    Place label;
    const char* text;
  };
  // The junction fits the edges the place touches: a corner, a tee on one edge, or the cross 197
  // inside. The label starts two columns to the right up to column 39 and nine to the left from
  // column 40, so 40 gives 31. It stands one row below up to row 14 and one above from row 15. The
  // last four cases surround the point where both rules switch.
  const Case cases[] = {
      {{1, 1}, 218, {3, 2}, "( 1, 1)"},     {{1, 25}, 192, {3, 24}, "( 1,25)"},
      {{80, 25}, 217, {71, 24}, "(80,25)"}, {{80, 1}, 191, {71, 2}, "(80, 1)"},
      {{1, 15}, 195, {3, 14}, "( 1,15)"},   {{39, 1}, 194, {41, 2}, "(39, 1)"},
      {{80, 14}, 180, {71, 15}, "(80,14)"}, {{40, 25}, 193, {31, 24}, "(40,25)"},
      {{5, 12}, 197, {7, 13}, "( 5,12)"},   {{39, 14}, 197, {41, 15}, "(39,14)"},
      {{40, 15}, 197, {31, 14}, "(40,15)"}, {{40, 14}, 197, {31, 15}, "(40,14)"},
      {{39, 15}, 197, {41, 14}, "(39,15)"},
  };
  for (const Case& c : cases) {
    CursorRig cursor(c.marker);
    // With only Alt-U queued the tool is still active when the keys run out, so marker and label
    // are on the screen.
    cursor.rig.Run();
    Video expected = cursor.background;
    PutCell(expected, c.marker.first, c.marker.second, c.junction, 0x0E);
    Put(expected, c.label.first, c.label.second, c.text, 0x0E);
    ExpectSameScreen(cursor.rig.video, expected, "marker at " + PlaceName(c.marker));
    EXPECT_EQ(cursor.rig.Cursor(), c.marker) << PlaceName(c.marker);
  }
}

// Moving the marker to a place shows the same screen as starting there: the old marker
// and label are gone, and the editing cursor has not moved.
TEST(CoordinateCursor, MovingShowsWhatStartingThereShows) {
  struct Case {
    const char* name;
    Place start;
    const char* keys;
    Place end;
  };
  // H and K have the codes 72 and 75, which the Up and Left arrows also leave. When such a key is
  // already waiting behind Enter, it is taken as a move and the tool stays open: from (20,10),
  // "Enter H" ends with the marker at (20,9).
  const Case cases[] = {
      {"Left on column 1 wraps in the row", {1, 10}, "Left", {80, 10}},
      {"Right on column 80 wraps in the row", {80, 10}, "Right", {1, 10}},
      {"Up on row 1 wraps in the column", {30, 1}, "Up", {30, 25}},
      {"Down on row 25 wraps in the column", {30, 25}, "Down", {30, 1}},
      {"Home from below row 14", {60, 20}, "Home", {1, 1}},
      {"PgUp", {40, 13}, "PgUp", {80, 1}},
      {"End", {40, 13}, "End", {1, 25}},
      {"PgDn", {40, 13}, "PgDn", {80, 25}},
      {"across both label boundaries", {39, 14}, "Right Down", {40, 15}},
      {"an H typed ahead of Enter moves up", {20, 10}, "Enter H", {20, 9}},
      {"a K typed ahead of Enter moves left", {20, 10}, "Enter K", {19, 10}},
      {"an arrow typed ahead of Enter moves, and its code is not typed", {20, 10}, "Enter Up",
       {20, 9}},
      {"other keys do nothing", {20, 10}, "F1 F3 Insert \x01 Tab", {20, 10}},
  };
  for (const Case& c : cases) {
    CursorRig moved(c.start);
    PushKeys(moved.rig, c.keys);
    moved.rig.Run();
    // The second rig only opens the tool at the end place. Its screen is the expectation, so any
    // trace of the old marker or label shows as a difference.
    CursorRig there(c.end);
    there.rig.Run();
    ExpectSameScreen(moved.rig.video, there.rig.video, c.name);
    EXPECT_EQ(moved.rig.Cursor(), c.start) << c.name;
  }
}

TEST(CoordinateCursor, EnterKeepsAndEscTakesBack) {
  struct Placed {
    int x;
    int y;
    char ch;
  };
  struct Case {
    const char* name;
    Place start;
    const char* keys;
    std::vector<Placed> placed;  // always in backupImage; on the screen after Enter only
    bool kept;
    Place cursor;
  };
  // Typing a character does not move the marker. In "a Right b Down Enter" the a goes to (40,13)
  // and the b to (41,13), and Down then takes the marker to (41,14), where Enter leaves the
  // cursor. A key waiting behind Enter still counts: a second Enter keeps the result, Esc takes it
  // back.
  const Case cases[] = {
      {"Enter at once changes nothing", {40, 13}, "Enter", {}, true, {40, 13}},
      {"Enter keeps the characters and takes the cursor to the marker",
       {40, 13},
       "a Right b Down Enter",
       {{40, 13, 'a'}, {41, 13, 'b'}},
       true,
       {41, 14}},
      {"a second character in place replaces the first",
       {10, 5},
       "a b Enter",
       {{10, 5, 'b'}},
       true,
       {10, 5}},
      {"a second Enter typed ahead still takes the marker away",
       {40, 13},
       "Enter Enter",
       {},
       true,
       {40, 13}},
      {"a double Enter after a move", {40, 13}, "Right Enter Enter", {}, true, {41, 13}},
      {"Esc takes back every character and the cursor",
       {10, 5},
       "a Right \xB2 Down Down Esc",
       {{10, 5, 'a'}, {11, 5, '\xB2'}},
       false,
       {10, 5}},
      {"Esc typed ahead of Enter takes everything back",
       {10, 5},
       "x Enter Esc",
       {{10, 5, 'x'}},
       false,
       {10, 5}},
  };
  for (const Case& c : cases) {
    CursorRig cursor(c.start);
    cursor.rig.ed.state.currentAttr = 0x5A;  // placed characters ignore the current colour
    PushKeys(cursor.rig, c.keys);
    cursor.rig.Run();
    Video withPlaced = cursor.background;
    // Painted in the order given. The cast keeps a code such as B2h from turning negative where
    // char is signed.
    for (const Placed& p : c.placed)
      PutCell(withPlaced, p.x, p.y, static_cast<std::uint8_t>(p.ch), 0x0E);
    ExpectSameScreen(cursor.rig.video, c.kept ? withPlaced : cursor.background, c.name);
    // The marker and label must not get into backupImage, or they would come back as part of the
    // text when the marker moves on.
    EXPECT_EQ(TextSnapshot(cursor.rig.ed.state.backupImage()), TextSnapshot(withPlaced)) << c.name;
    EXPECT_EQ(cursor.rig.Cursor(), c.cursor) << c.name;
  }
}

TEST(CoordinateCursor, PlacedCharacterUnderTheLabelShowsAgain) {
  // x placed at (9,13); the marker at (7,12) puts its label over it, at (7,13) below it.
  const std::string toCover = "x Up Left Left";
  CursorRig covered({9, 13});
  PushKeys(covered.rig, toCover);
  covered.rig.Run();
  // The seven cells of the label begin exactly on the placed x, so none of it can be seen here.
  EXPECT_EQ(TextRegion(covered.rig.video, 9, 13, 15, 13), "( 7,12)\n");

  // A fresh rig replays the same keys with one more Down, which moves the label to row 14 and
  // frees (9,13).
  CursorRig uncovered({9, 13});
  PushKeys(uncovered.rig, toCover + " Down");
  uncovered.rig.Run();
  EXPECT_EQ(TextRegion(uncovered.rig.video, 9, 13, 9, 13), "x\n");
  // The character comes back with its own 0Eh, not with the colour of the busy screen below it.
  EXPECT_EQ(AttrRegion(uncovered.rig.video, 9, 13, 9, 13), "0E\n");
  EXPECT_EQ(TextRegion(uncovered.rig.video, 7, 13, 7, 13), "┼\n");
  EXPECT_EQ(TextRegion(uncovered.rig.video, 9, 14, 15, 14), "( 7,13)\n");
}

}  // namespace
}  // namespace vorlay::test
