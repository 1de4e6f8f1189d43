// Undo (Ctrl-Z) and redo (Ctrl-Y) in the edit loop, driven by keys: one step for each
// command of every kind and for a run of typing, none for a command cancelled with Esc,
// every cell, the cursor and the current attribute put back, no file touched, redo until
// the next change, and the bound on what is kept.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Everything a step puts back.
struct Moment {
  std::string cells;
  std::pair<int, int> cursor;
  std::uint8_t currentAttr;
  friend bool operator==(const Moment&, const Moment&) = default;
};

// For failures: where the two differ is told by CellChanges in the test that needs it.
void PrintTo(const Moment& m, std::ostream* out) {
  *out << "cursor (" << m.cursor.first << "," << m.cursor.second << "), attribute " << int{m.currentAttr};
}

Moment Now(const EditorRig& rig) { return {ScreenBytes(rig.video), rig.Cursor(), rig.ed.state.currentAttr}; }

// An editor in the edit loop over the busy screen, the cursor at (20,10), the current
// attribute that of the cell under it, and T.SCR (three records) and T.BIN (one screen of
// the 80-column format) in its directory.
struct Busy {
  Busy() {
    dir.Enter();
    dir.Write("T.SCR", Records(3));
    dir.Write("T.BIN", Record('i', 0x1E));
    rig.Start();
    FillBusyScreen(rig.video);
    rig.console.PlaceCursor(20, 10);
    TakeAttrUnderCursor(rig.ed);
  }
  Moment Keys(std::string_view script) {
    PushKeys(rig, script);
    rig.Run();
    return Now(rig);
  }
  TempDir dir;
  EditorRig rig;
};

TEST(Undo, EachKindOfCommandIsOneStepThatUndoesAndRedoesWhole) {
  struct Case {
    const char* label;
    const char* keys;
  };
  const Case cases[] = {
      {"a run of typing and Backspace", "'abc' Backspace 'de'"},
      {"the frame tool", "F9 Right*3 Down*2 Enter"},
      {"a block move", "F10 Right*3 Down M Right*2 Down Enter"},
      {"a block copy", "F10 Right*3 Down C Down*3 Enter"},
      {"the block colour menu", "F10 Right*3 Down A AltB Down Enter AltF Left Enter Enter"},
      {"the block style cycle", "F10 Right*4 Down*3 S Up Up Enter"},
      // Esc in it draws the outline in the old style, over whatever was there: a change too.
      {"the block style cycle ended by Esc", "F10 Right*4 Down*3 S Up Esc"},
      {"a frame taken up", "F10 Right*4 Down*3 B Right*2 Enter"},
      {"a frame of a chart character", "F10 Right*4 Down*3 F2 Right*5 Enter Enter"},
      {"the block clear", "F10 Right*3 Down D"},
      {"paint mode", "F5 Right*3 Down Enter"},
      {"large letters", "AltL 'AB' Enter"},
      {"coordinate placements", "AltU Right 'x' Down 'y' Enter"},
      {"clearing the screen", "AltC y"},
      {"a record read", "AltR 'T.SCR' Enter 2 Enter"},
      {"an import", "AltI 'T.BIN' Enter Enter"},
      {"the background of the whole screen", "AltB Down Enter"},
      {"the foreground of the whole screen", "AltF Left Enter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Busy busy;
    const Moment before = Now(busy.rig);
    const Moment after = busy.Keys(c.keys);
    ASSERT_NE(after.cells, before.cells) << "the command changes the screen";
    EXPECT_EQ(busy.Keys("CtrlZ"), before) << "one Ctrl-Z undoes the whole command";
    EXPECT_EQ(busy.Keys("CtrlZ"), before) << "and there was nothing before it";
    EXPECT_EQ(busy.Keys("CtrlY"), after);
    EXPECT_EQ(busy.Keys("CtrlY"), after) << "nothing more to redo";
    EXPECT_EQ(busy.rig.ed.undo.UndoSteps(), 1u);
  }
}

TEST(Undo, ACommandCancelledOrChangingNoCellAddsNoStep) {
  const char* const cancelled[] = {
      "F9 Right Esc",          "F10 Right*3 Down M Right Esc", "F10 Right*3 Down A AltB Down Enter Esc",
      "F10 Esc",               "F5 Right*3 Esc",                "AltL 'AB' Esc",
      "AltU Right 'x' Esc",    "AltB Down Esc",                 "AltC n",
      "F1 x",                  "F3 x",                          "AltR Esc",
      "AltW 'NEW.SCR' Enter Enter", "Right Down Home CtrlRight",
  };
  for (const char* keys : cancelled) {
    SCOPED_TRACE(keys);
    Busy busy;
    const Moment start = Now(busy.rig);
    busy.Keys("'q' Left");
    busy.Keys(keys);
    EXPECT_EQ(busy.rig.ed.undo.UndoSteps(), 1u) << "only the typed q";
    busy.Keys("CtrlZ");
    EXPECT_EQ(Now(busy.rig), start) << "the one Ctrl-Z undid the q";
  }
}

TEST(Undo, RedoLastsUntilTheNextChange) {
  Busy busy;
  const Moment start = Now(busy.rig);
  busy.Keys("'ab' Left 'c'");
  const Moment three = Now(busy.rig);
  busy.Keys("CtrlZ CtrlZ");
  busy.Keys("CtrlY CtrlY");
  EXPECT_EQ(Now(busy.rig), three) << "both steps redone";
  busy.Keys("CtrlZ CtrlZ Right");  // moving changes no cell: redo is still there
  busy.Keys("CtrlY");
  busy.Keys("CtrlZ 'x' CtrlY");  // typing is a change: nothing is left to redo
  EXPECT_EQ(busy.rig.ed.undo.RedoSteps(), 0u);
  busy.Keys("CtrlZ CtrlZ");
  EXPECT_EQ(Now(busy.rig), start);
}

TEST(Undo, NeverTouchesAFileOrTheCurrentRecord) {
  Busy busy;
  busy.Keys("AltR 'T.SCR' Enter 2 Enter 'typed' AltW Enter Enter");
  const std::string file = busy.dir.Read("T.SCR");
  busy.Keys("CtrlZ CtrlZ CtrlZ");
  EXPECT_TRUE(busy.dir.Read("T.SCR") == file);
  EXPECT_EQ(busy.dir.Listing(), "T.BIN\nT.SCR\n");
  const EditorState& st = busy.rig.ed.state;
  EXPECT_EQ(st.fileName, "T.SCR");
  EXPECT_EQ(st.screenNumber, 2);
}

TEST(Undo, KeepsAtLeastAThousandWholeScreenStepsWithinItsBudget) {
  EditorRig rig;
  rig.Start();
  // Each pick recolours every cell of the blank screen: the largest step there is.
  constexpr int kPicks = 1100;
  std::string script;
  for (int i = 0; i < kPicks; ++i) script += i % 2 == 0 ? "AltB Down Enter " : "AltB Enter ";
  PushKeys(rig, script);
  rig.Run();
  const std::size_t kept = rig.ed.undo.UndoSteps();
  EXPECT_GE(kept, UndoHistory::kStepsKept);
  EXPECT_LT(kept, static_cast<std::size_t>(kPicks)) << "the oldest went";
  EXPECT_LE(rig.ed.undo.Bytes(), UndoHistory::kBudgetBytes);
  PushKeys(rig, "CtrlZ*" + std::to_string(kPicks));
  rig.Run();
  // Undoing all that is kept goes back to the screen after the first pick that was dropped.
  const bool blueRemains = (kPicks - kept) % 2 == 1;
  std::string rows;
  for (int y = 0; y < kScreenRows; ++y) rows += Repeat(blueRemains ? "17" : "07", kScreenColumns) + "\n";
  EXPECT_EQ(AttrSnapshot(rig.video), rows);
  EXPECT_EQ(rig.ed.undo.UndoSteps(), 0u);
}

}  // namespace
}  // namespace vorlay::test
