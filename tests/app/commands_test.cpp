// The quit and clear questions: their panels, what Y does, and that any other answer
// gives the screen and the cursor back exactly.
#include <gtest/gtest.h>

#include <string>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

struct Question {
  const char* name;
  const char* key;
  std::string text;
  int right;  // the frame's right column
};

const Question kQuit{"quit (Alt-Q)", "AltQ", "Are you sure you want to quit (Y/N)? ", 40};
const Question kQuitX{"quit (Alt-X)", "AltX", kQuit.text, 40};
const Question kClear{"clear (Alt-C)", "AltC", "Clear the screen (Y/N)? ", 27};

// A busy screen, the cursor at (10,20) and an odd current attribute, then the question
// and the keys after it. With no keys the editor stops at the question, waiting.
struct Asked {
  explicit Asked(const Question& q, const std::string& keys = "") {
    rig.Start();
    FillBusyScreen(rig.video);
    rig.video.SetCursor(10, 20);
    rig.ed.state.currentAttr = 0x4F;
    before = rig.video;
    PushKeys(rig, std::string(q.key) + " " + keys);
    rig.Run();
  }
  EditorRig rig;
  Video before;
};

void ExpectScreenAsBefore(const Asked& a, const std::string& what) {
  EXPECT_EQ(TextSnapshot(a.rig.video), TextSnapshot(a.before)) << what;
  EXPECT_EQ(AttrSnapshot(a.rig.video), AttrSnapshot(a.before)) << what;
  EXPECT_EQ(a.rig.Cursor(), std::make_pair(10, 20)) << what;
}

TEST(Questions, PanelIsFramedInYellowWithTheCursorAfterTheQuestion) {
  for (const Question& q : {kQuit, kQuitX, kClear}) {
    Asked a(q);
    const int width = q.right - 2;
    EXPECT_EQ(TextRegion(a.rig.video, 1, 1, q.right, 3),
              SingleFrame({q.text + std::string(static_cast<std::size_t>(width) - q.text.size(), ' ')}))
        << q.name;
    EXPECT_EQ(AttrRegion(a.rig.video, 1, 1, q.right, 3), AttrBlock(q.right, 3, "0E")) << q.name;
    EXPECT_EQ(a.rig.Cursor(), std::make_pair(static_cast<int>(q.text.size()) + 2, 2)) << q.name;
    // Nothing outside the panel is touched.
    EXPECT_EQ(TextRegion(a.rig.video, q.right + 1, 1, 80, 3), TextRegion(a.before, q.right + 1, 1, 80, 3))
        << q.name;
    EXPECT_EQ(TextRegion(a.rig.video, 1, 4, 80, 25), TextRegion(a.before, 1, 4, 80, 25)) << q.name;
  }
}

struct Answer {
  const char* name;
  const char* keys;
  bool yes;
};

const Answer kAnswers[] = {
    {"Y", "Y", true},
    {"y", "y", true},
    {"n", "n", false},
    {"Esc", "Esc", false},
    {"Enter", "Enter", false},
    {"an arrow key", "Up", false},
};

TEST(Questions, QuitEndsTheEditLoopOnYesWithThePanelLeftStanding) {
  for (const Question& q : {kQuit, kQuitX}) {
    for (const Answer& answer : kAnswers) {
      const std::string what = std::string(q.name) + " answered " + answer.name;
      const std::string panel = TextRegion(Asked(q).rig.video, 1, 1, 40, 3);
      // F2 after the answer changes nothing, and is read only if the editor goes on.
      Asked a(q, std::string(answer.keys) + " F2");
      EXPECT_EQ(a.rig.ed.state.quitRequested, answer.yes) << what;
      if (answer.yes) {
        EXPECT_EQ(a.rig.console.Pending(), 1U) << what << ": the edit loop went on";
        EXPECT_EQ(TextRegion(a.rig.video, 1, 1, 40, 3), panel) << what;
      } else {
        EXPECT_EQ(a.rig.console.Pending(), 0U) << what;
        ExpectScreenAsBefore(a, what);
      }
    }
  }
}

TEST(Questions, ClearOnYesBlanksTheScreenInTheConsoleColour) {
  for (const Answer& answer : kAnswers) {
    const std::string what = std::string("clear answered ") + answer.name;
    Asked a(kClear, answer.keys);
    if (answer.yes) {
      EXPECT_EQ(TextSnapshot(a.rig.video), TextSnapshot(Video())) << what;
      EXPECT_EQ(AttrSnapshot(a.rig.video), AttrBlock(80, 25, "07")) << what;
      EXPECT_EQ(a.rig.Cursor(), std::make_pair(40, 13)) << what;
      EXPECT_EQ(a.rig.ed.state.currentAttr, 0x07) << what << ": the cell under the cursor's";
    } else {
      ExpectScreenAsBefore(a, what);
      EXPECT_EQ(a.rig.ed.state.currentAttr, 0x4F) << what;
    }
    EXPECT_FALSE(a.rig.ed.state.quitRequested) << what;
  }
}

}  // namespace
}  // namespace vorlay::test
