// Start-up from files: the help pages, the opening screen, the screen named on the
// command line, and the read dialog that the program body offers when no file is current.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Each record is one 4000-byte screen filled with its own digit, so a page is told by its offset:
// page 1 at 0, page 2 at 4000, page 3 at 8000, and the opening screen at 12000.
const std::string kHelpFile = Record('1', 0x1F) + Record('2', 0x2F) + Record('3', 0x3F) + Record('4', 0x4F);
// The length of this text also sets how much of the row Title() cuts out, so the two compare
// whole.
const std::string kReadTitle = "Read screen from which file? (ESC cancels)";

std::string Screen(const EditorRig& rig) { return ScreenBytes(rig.video); }
std::string Image(const ScreenImage& image) { return std::string(image.bytes.begin(), image.bytes.end()); }
// The title stands in row 2 from column 4, hence the three cells skipped; whatever follows the
// title in the row is ignored.
std::string Title(const EditorRig& rig) { return RowText(rig.video, 2).substr(3, kReadTitle.size()); }
// Two upper-case digits, as the attribute snapshots spell them; the third char of the buffer holds
// the terminating null.
std::string Hex(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

TEST(StartUp, ReadsTheHelpPagesIntoSlotsThreeToFive) {
  TempDir dir;
  dir.Enter();
  dir.Write("Help16.Vor", kHelpFile);
  EditorRig rig;
  // The opening screen waits for a key as soon as the help file is found, so one has to be queued
  // before Start().
  rig.Keys("x");
  rig.Start();
  const EditorState& st = rig.ed.state;
  EXPECT_TRUE(st.helpLoaded);
  for (int page = 1; page <= 3; ++page) {
    // The array counts from 0: page 1 is images[2] and bytes 0 to 3999 of the file, page 3 is
    // images[4] and bytes 8000 to 11999.
    EXPECT_TRUE(Image(*st.images[static_cast<std::size_t>(page + 1)]) == kHelpFile.substr((page - 1) * 4000, 4000))
        << "page " << page;
  }
}

TEST(StartUp, WithoutTwoParametersShowsTheOpeningScreen) {
  // None, one and three: only a list of exactly two is taken as a file name and a screen number.
  const std::vector<std::vector<std::string>> paramLists = {{}, {"one"}, {"a", "b", "c"}};
  for (const auto& params : paramLists) {
    TempDir dir;
    dir.Enter();
    dir.Write("Help16.Vor", kHelpFile);
    EditorRig rig(params);
    // No key is queued, so the run ends unfinished at the first wait and leaves on the screen what
    // the user would be looking at.
    EXPECT_FALSE(rig.RunMain()) << params.size() << " parameters";
    EXPECT_TRUE(Screen(rig) == kHelpFile.substr(12000)) << params.size() << " parameters";
  }
}

TEST(StartUp, TheOpeningScreenLeadsToTheHelpOrTheReadDialog) {
  struct Case {
    const char* label;
    std::string keys;
    bool readDialog;  // else help page 1 is showing
  };
  // The last case needs its second key because F1 opens the help first; only when that closes does
  // the dialog come up. The typed ";" works because its character code, 59, is also F1's key code.
  const Case cases[] = {
      {"any key: the read dialog on a cleared screen", "x", true},
      {"F1: help page 1", "F1", false},
      {"a typed ; counts as F1", ";", false},
      {"F1, then a key closing the help: the read dialog", "F1 Esc", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Enter();
    dir.Write("Help16.Vor", kHelpFile);
    EditorRig rig;
    PushKeys(rig, c.keys);
    EXPECT_FALSE(rig.RunMain()) << c.label;
    if (c.readDialog) {
      EXPECT_EQ(Title(rig), kReadTitle) << c.label;
      // The dialog keeps to the rows above 7, so from there down the text must match that of a
      // fresh, blank buffer, with nothing left of the opening screen.
      EXPECT_EQ(TextRegion(rig.video, 1, 7, 80, 25), TextRegion(Video(), 1, 7, 80, 25)) << c.label;
    } else {
      EXPECT_TRUE(Screen(rig) == kHelpFile.substr(0, 4000)) << c.label;
    }
  }
}

TEST(StartUp, WithoutAHelpFileGoesStraightToTheReadDialog) {
  TempDir dir;
  dir.Enter();
  EditorRig rig;
  // No key is queued here: had an opening screen come first, the run would have stopped there and
  // the title would not match.
  EXPECT_FALSE(rig.RunMain());
  EXPECT_FALSE(rig.ed.state.helpLoaded);
  EXPECT_EQ(Title(rig), kReadTitle);
  EXPECT_EQ(rig.Cursor(), std::make_pair(2, 3));
}

TEST(StartUp, FindsTheHelpFileInItsDirectoriesAfterTheCurrentOne) {
  struct Case {
    const char* label;
    // No value means no file at all, while an empty string means a file of no bytes; the two are
    // separate cases below.
    std::optional<std::string> inCurrent;  // the current directory's help file, if any
    char firstPage;
  };
  // A usable file holds all four records, 4 * 4000 = 16000 bytes. At 12000 or 15999 bytes the
  // search goes on to the help directories.
  const Case cases[] = {
      {"only in a help directory", std::nullopt, 'h'},
      {"the current directory wins", kHelpFile, '1'},
      {"an empty one in the current directory is passed over", "", 'h'},
      {"so is one of three records", kHelpFile.substr(0, 12000), 'h'},
      {"and one a byte short of four", kHelpFile.substr(0, 15999), 'h'},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TempDir elsewhere;
    dir.Enter();
    // Only the first page differs from kHelpFile, so the first character loaded tells which of the
    // two files was taken.
    elsewhere.Write("Help16.Vor", Record('h', 0x1F) + kHelpFile.substr(4000));
    if (c.inCurrent) dir.Write("Help16.Vor", *c.inCurrent);
    // The first directory listed does not exist, which makes every case that falls through also
    // step over a missing directory.
    EditorRig rig({}, ScriptedConsole::RecordingExecutor(0), kHeapBytes,
                  HelpLocations{{dir.Path("missing"), elsewhere.Path("")}});
    rig.Keys("x");
    rig.Start();
    EXPECT_TRUE(rig.ed.state.helpLoaded) << c.label;
    EXPECT_EQ(rig.ed.state.images[2]->bytes[0], c.firstPage) << c.label;
    EXPECT_TRUE(Image(rig.ed.state.panelImage()) == kHelpFile.substr(12000)) << c.label << ": the opening screen";
  }
}

TEST(StartUp, OpensTheScreenNamedOnTheCommandLine) {
  TempDir dir;
  dir.Enter();
  dir.Write("Help16.Vor", kHelpFile);
  dir.Write("screens.scr", Records(3));
  EditorRig rig({"screens.scr", "2"});
  EXPECT_FALSE(rig.RunMain());  // waiting in the edit loop, no dialog in between
  const EditorState& st = rig.ed.state;
  EXPECT_EQ(st.fileName, "screens.scr") << "the name is kept as given";
  EXPECT_EQ(st.screenNumber, 2);
  EXPECT_EQ(st.fileSize, 12000);
  EXPECT_EQ(st.screenCount, 3);
  // Screen 2 is the second record, bytes 4000 to 7999 of the 12000.
  EXPECT_TRUE(Screen(rig) == Records(3).substr(4000, 4000));
  EXPECT_EQ(rig.Cursor(), std::make_pair(40, 13));
  EXPECT_EQ(st.currentAttr, 2) << "the attribute of the screen read, under the cursor";
}

// Whatever the start-up read dialog ends with, the cursor is in the middle, and the first
// whole-screen pick finds the screen's cells in the current attribute.
TEST(StartUp, AfterTheReadDialogTheFirstColourPickRecolours) {
  struct Case {
    const char* label;
    std::vector<std::string> params;
    std::string dialogKeys;
    std::uint8_t attr;  // of the screen, and the current one
  };
  // The x that ends two of the cases dismisses the error message. Without it that message would
  // swallow the Alt-B that follows.
  const Case cases[] = {
      {"Esc: blank", {}, "Esc", 0x07},
      {"a record read", {}, "'screens.scr' Enter 2 Enter", 0x02},
      {"a number refused", {}, "'screens.scr' Enter 9 Enter x", 0x07},
      {"a disk error", {}, "'none.scr' Enter 1 Enter x", 0x07},
      {"named on the command line", {"screens.scr", "3"}, "", 0x03},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Enter();
    // No help file is written, so there is no opening screen to take the first of the keys.
    dir.Write("screens.scr", Records(3));
    EditorRig rig(c.params);
    // Alt-B, Down to blue, Enter: the background of every cell in the current attribute.
    PushKeys(rig, c.dialogKeys + " AltB Down Enter");
    EXPECT_FALSE(rig.RunMain()) << c.label;  // waiting in the edit loop
    EXPECT_EQ(rig.Cursor(), std::make_pair(40, 13)) << c.label;
    // The mask 8Fh clears the three background bits and keeps the foreground and bit 7; 10h then
    // sets blue. So 07h becomes 17h, and 02h becomes 12h.
    const auto blue = static_cast<std::uint8_t>(0x10 | (c.attr & 0x8F));
    EXPECT_EQ(AttrSnapshot(rig.video), AttrBlock(80, 25, Hex(blue))) << c.label;
  }
}

TEST(StartUp, AnUnusableFileOrNumberStartsUntitledWithTheReadDialog) {
  // In order: trailing text, numbers below 1, one beyond the 16-bit limit of 32767, no number, no
  // such file, and the right name in the wrong case, which relies on a file system that tells case
  // apart.
  const std::vector<std::vector<std::string>> cases = {
      {"screens.scr", "2x"},  {"screens.scr", "0"},     {"screens.scr", "-1"},
      {"screens.scr", "40000"}, {"screens.scr", ""},    {"missing.scr", "1"},
      {"SCREENS.SCR", "1"},
      // Only a record the file holds whole, as the read dialog allows.
      {"screens.scr", "4"},     {"screens.scr", "32767"}, {"short.scr", "1"},
  };
  for (const auto& params : cases) {
    const std::string label = params[0] + " " + params[1];
    TempDir dir;
    dir.Enter();
    dir.Write("Help16.Vor", kHelpFile);
    dir.Write("screens.scr", Records(3));
    // One byte less than a record, so even screen 1 is not there whole.
    dir.Write("short.scr", Records(1).substr(0, 3999));
    EditorRig rig(params);
    EXPECT_FALSE(rig.RunMain()) << label;
    const EditorState& st = rig.ed.state;
    // The refused name and number must leave no trace, or a later save could go to a file that was
    // never opened.
    EXPECT_EQ(st.fileName, "") << label;
    EXPECT_EQ(st.screenNumber, 1) << label;
    EXPECT_EQ(st.screenCount, 1) << label;
    EXPECT_EQ(Title(rig), kReadTitle) << label;
    EXPECT_EQ(TextRegion(rig.video, 1, 7, 80, 25), TextRegion(Video(), 1, 7, 80, 25)) << label << ": blank";
  }
}

}  // namespace
}  // namespace vorlay::test
