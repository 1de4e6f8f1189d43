// What the front end is handed at each key read while keys drive the editor: the mode of
// every tool, panel and dialog on the information row, and the marked block highlighted
// while block mode marks, with the cells themselves untouched.
#include "app/session_listener.h"

#include <gtest/gtest.h>

#include "cells/cp437.h"
#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

struct Listened {
  Listened() : listener(rig.ed) {
    rig.Start();
    rig.console.SetListener(&listener);
  }
  // The presentation while the editor waits for the key after `keys`.
  const Presentation& After(std::string_view keys) {
    PushKeys(rig, keys);
    rig.Run();
    return rig.console.CurrentPresentation();
  }
  // The mode as the row names it: from column 2 up to two blanks.
  std::string Mode(std::string_view keys) {
    const Presentation& shown = After(keys);
    std::string text;
    for (int x = 1; x < kScreenColumns; ++x) text += static_cast<char>((*shown.infoRow)[2 * static_cast<std::size_t>(x)]);
    return text.substr(0, text.find("  "));
  }
  EditorRig rig;
  SessionListener listener;
};

TEST(SessionListener, TheInformationRowNamesWhatTheUserIsIn) {
  struct Case {
    const char* keys;
    const char* mode;
  };
  const Case cases[] = {
      {"", "edit"},
      {"F10", "block: move to the bottom-right corner, then M C D A S B F2"},
      {"F10 Right M", "move"},
      {"F10 Right C", "copy"},
      {"F10 Right A", "colour: Alt-B Alt-F, Enter keeps"},
      {"F10 Right*2 Down*2 S", "style"},
      {"F10 Right*2 Down*2 F2", "chart"},
      {"F10 Right*2 Down*2 F2 Enter", "frame"},
      {"F5", "paint"},
      {"F5 F2", "chart"},
      {"F5 AltB", "background colour"},
      {"F9", "frame"},
      {"F9 S", "style"},
      {"AltL", "letters"},
      {"AltU", "coordinates"},
      {"AltF", "foreground colour"},
      {"AltW", "save dialog"},
      {"AltR", "read dialog"},
      {"AltE", "export dialog"},
      {"AltI", "import dialog"},
      {"AltT", "fonts"},
      {"F3", "status"},
      {"F1", "help"},
      {"AltQ", "question"},
      {"AltC", "question"},
      {"F9 Esc", "edit"},
  };
  for (const Case& c : cases) {
    Listened listened;
    EXPECT_EQ(listened.Mode(c.keys), c.mode) << c.keys;
  }
}

TEST(SessionListener, TheMarkedBlockIsHighlightedWhileMarkingAndTheCellsStayAsTheyAre) {
  struct Case {
    const char* keys;
    std::optional<CellRect> highlight;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"F10", CellRect{40, 13, 40, 13}},
      {"F10 Right*3 Down*2", CellRect{40, 13, 43, 15}},
      {"F10 Left", CellRect{40, 13, 40, 13}},  // no block to the left: the corner alone
      {"F10 Home", CellRect{40, 13, 40, 13}},
      {"F10 Right*3 Down*2 M", std::nullopt},
      {"F10 Right F1", std::nullopt},  // the help page stands over the design
      {"F10 Right F1 Esc", CellRect{40, 13, 41, 13}},
  };
  for (const Case& c : cases) {
    Listened listened;
    FillBusyScreen(listened.rig.video);
    listened.rig.console.PlaceCursor(40, 13);
    const std::string cells = ScreenBytes(listened.rig.video);
    EXPECT_EQ(listened.After(c.keys).highlight, c.highlight) << c.keys;
    if (c.highlight) {
      EXPECT_EQ(ScreenBytes(listened.rig.video), cells) << c.keys << ": marking changes no cell";
    }
  }
}

// The mark in column 63 of the information row: whether the design differs from what was
// last saved, read or started with.
TEST(SessionListener, TheUnsavedMarkFollowsEditsSavesAndUndo) {
  TempDir dir;
  dir.Enter();
  dir.Write("T.SCR", Records(2));
  Listened listened;
  EditorState& st = listened.rig.ed.state;
  st.fileName = "T.SCR";
  st.screenNumber = 1;
  listened.rig.ed.recovery.MarkSaved(listened.rig.video);  // as the program body does
  auto mark = [&](std::string_view keys) { return static_cast<char>((*listened.After(keys).infoRow)[2 * 62]); };
  EXPECT_EQ(mark(""), ' ');
  EXPECT_EQ(mark("'x'"), '*');
  EXPECT_EQ(mark("F3 AltW"), ' ') << "updated in its record from the status panel";
  EXPECT_EQ(mark("'y'"), '*');
  EXPECT_EQ(mark("CtrlZ"), ' ') << "back as it was saved";
  EXPECT_EQ(mark("CtrlZ"), '*') << "before the save";
  EXPECT_EQ(mark("AltW Enter Enter"), ' ') << "saved through the dialog";
  EXPECT_EQ(mark("AltR Enter 2 Enter"), ' ') << "a record read";
}

}  // namespace
}  // namespace vorlay::test
