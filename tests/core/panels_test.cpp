// The status panel (F3) and the help viewer (F1) on a real editor in a private
// directory: what they show, what Alt-W writes, and that they give the screen back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/panels.h"
#include "screen/strings.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Four records told apart by their letter: help pages 1-3 and the opening screen.
const std::string kHelpFile = Record('1', 0x1F) + Record('2', 0x2F) + Record('3', 0x3F) + Record('4', 0x4F);

// An editor past its start-up, over a design that a panel must cover and then give back.
struct PanelScene {
  // The directory is entered before Start(), which looks for the help file there. The key is
  // queued only with a help file: without one there is no opening screen to take it, and it would
  // be left for the panel under test.
  explicit PanelScene(bool withHelp = true) {
    dir.Enter();
    if (withHelp) {
      dir.Write("Help16.Vor", kHelpFile);
      rig.Keys("x");  // past the opening screen
    }
    rig.Start();
    // The rows reach past the five that the largest of these panels covers, and differ from each
    // other, so a row not restored or put back in the wrong place shows.
    for (int y = 1; y <= 6; ++y) Put(rig.video, 1, y, "design " + std::to_string(y) + std::string(70, '#'), 0x2A);
    rig.ed.console.PlaceCursor(5, 12);
    // Taken last, as the reference for every later check that the screen came back.
    design = Screen();
  }
  std::string Screen() const { return ScreenBytes(rig.video); }
  // Runs the panel after `keys`; true when it closed.
  bool Run(Key (*panel)(Editor&)) { return rig.RunCommand(panel); }

  // Declared before the rig, so the directory outlives the editor working in it.
  TempDir dir;
  EditorRig rig;
  std::string design;
};

// One row between the frame's sides; `text` is UTF-8, one glyph a cell.
std::string Inside(const std::string& text) { return "║" + text + std::string(78 - Cp437(text).size(), ' ') + "║\n"; }

TEST(StatusPanel, ShowsFileScreenAndCursor) {
  struct Case {
    const char* label;
    std::string fileName;
    std::int16_t screenNumber;
    std::int32_t screenCount;
    std::string line1;
  };
  // Numbers are padded to two places but never cut. The frame leaves 78 cells; "Currently editing:
  // " takes 19, so 59 letters of the long name fit and the screen numbers fall off the end. In the
  // last case the stray byte gives one "?" and the three-byte euro sign another.
  const Case cases[] = {
      {"untitled", "", 1, 1, "Currently editing: UNTITLED, Screen  1 of  1"},
      {"three digits take three places", "BIG.SCR", 123, 150,
       "Currently editing: BIG.SCR, Screen 123 of 150"},
      {"a long name is clipped at the frame", std::string(70, 'N'), 2, 9,
       "Currently editing: " + std::string(59, 'N')},
      {"a UTF-8 name shows as its code page glyphs", "café ü.scr", 1, 1,
       "Currently editing: café ü.scr, Screen  1 of  1"},
      {"a byte that is not UTF-8 and a character the code page lacks show as ?", "bad\xff€.scr", 1, 1,
       "Currently editing: bad??.scr, Screen  1 of  1"},
  };
  for (const Case& c : cases) {
    PanelScene scene;
    EditorState& st = scene.rig.ed.state;
    st.fileName = c.fileName;
    st.screenNumber = c.screenNumber;
    st.screenCount = c.screenCount;
    // With no key queued the panel is still waiting, and so still on the screen to be read.
    EXPECT_FALSE(scene.Run(ShowStatus)) << c.label;
    EXPECT_EQ(TextRegion(scene.rig.video, 1, 1, 80, 5),
              "╓" + Repeat("─", 78) + "╖\n" + Inside(c.line1) + Inside("Cursor: ( 5,12)") +
                  Inside(CentreStr("AltW - Update     Any other key - Continue", 78, ' ')) + "╙" +
                  Repeat("─", 78) + "╜\n")
        << c.label;
    EXPECT_EQ(AttrRegion(scene.rig.video, 1, 1, 80, 5), AttrBlock(80, 5, "0E")) << c.label;
    EXPECT_EQ(scene.rig.Cursor(), std::make_pair(5, 12)) << c.label;
  }
}

TEST(StatusPanel, AltWStoresTheScreenWithoutThePanelIntoItsRecord) {
  struct Case {
    const char* label;
    std::int16_t screenNumber;
    int recordsBefore;
    int changedRecord;
  };
  // Screen 3 of a file of two is the first free place, the only one past the end that can be
  // written.
  const Case cases[] = {
      {"in place", 2, 3, 2},
      {"one past the end appends", 3, 2, 3},
  };
  for (const Case& c : cases) {
    PanelScene scene;
    scene.dir.Write("T.SCR", Records(c.recordsBefore));
    EditorState& st = scene.rig.ed.state;
    st.fileName = "T.SCR";
    st.screenNumber = c.screenNumber;
    // The test reads no file through the editor, so the size and count that a read would have set
    // are filled in by hand.
    st.fileSize = c.recordsBefore * 4000;
    st.screenCount = c.recordsBefore;
    PushKeys(scene.rig, "AltW");
    EXPECT_TRUE(scene.Run(ShowStatus)) << c.label;
    std::string expected = Records(c.recordsBefore);
    // Grows the expected file only when appending: two records become 12000 bytes and the design
    // goes in at 8000. In place, the size stays and bytes 4000 to 7999 are replaced.
    expected.resize(static_cast<std::size_t>(std::max(c.recordsBefore, c.changedRecord)) * 4000);
    expected.replace(static_cast<std::size_t>(c.changedRecord - 1) * 4000, 4000, scene.design);
    // The stored record equals the design, which shows that the panel was off the screen's cells
    // before they were written.
    EXPECT_TRUE(scene.dir.Read("T.SCR") == expected) << c.label;
    EXPECT_EQ(scene.Screen(), scene.design) << c.label;
    EXPECT_EQ(scene.rig.exitKey, LastKeyOf("AltW")) << c.label;
    EXPECT_EQ(st.fileSize, c.recordsBefore * 4000) << c.label << ": the update leaves the count";
    EXPECT_EQ(st.screenCount, c.recordsBefore) << c.label;
  }
}

TEST(StatusPanel, OtherKeysAndAnUntitledAltWWriteNothing) {
  struct Case {
    const char* label;
    std::string fileName;
    const char* keys;
  };
  // T.SCR is named but does not exist, so a wrongly triggered update would create it and show up
  // in the listing. The plain w checks that the letter without Alt is not enough.
  const Case cases[] = {
      {"Alt-W while untitled", "", "AltW"},
      {"a plain w", "T.SCR", "w"},
      {"another extended key", "T.SCR", "F3"},
  };
  for (const Case& c : cases) {
    PanelScene scene;
    scene.rig.ed.state.fileName = c.fileName;
    PushKeys(scene.rig, c.keys);
    EXPECT_TRUE(scene.Run(ShowStatus)) << c.label;
    EXPECT_EQ(scene.dir.Listing(), "Help16.Vor\n") << c.label;
    EXPECT_EQ(scene.Screen(), scene.design) << c.label;
    EXPECT_EQ(scene.rig.exitKey, LastKeyOf(c.keys)) << c.label;
  }
}

TEST(StatusPanel, ShowsTheStoreErrorAndWritesNothingForAGapOrAFailure) {
  struct Case {
    const char* label;
    std::string fileName;
    std::int16_t screenNumber;
  };
  // The file holds two records, so screen 3 could be appended, but 4 would leave record 3
  // undefined.
  const Case cases[] = {
      {"two past the end would leave a gap", "T.SCR", 4},
      {"screen 0", "T.SCR", 0},
      {"a directory is no screen file", "SUB", 1},
  };
  for (const Case& c : cases) {
    // Each failure is run twice: once stopping at the message, to read it, and once with a key
    // that dismisses it, to see the design restored.
    for (const bool dismissed : {false, true}) {
      PanelScene scene;
      scene.dir.Write("T.SCR", Records(2));
      mkdir(scene.dir.Path("SUB").c_str(), 0755);
      scene.rig.ed.state.fileName = c.fileName;
      scene.rig.ed.state.screenNumber = c.screenNumber;
      PushKeys(scene.rig, dismissed ? "AltW x" : "AltW");
      // The message waits for a key of its own; when only Alt-W is queued the command cannot
      // finish.
      EXPECT_EQ(scene.Run(ShowStatus), dismissed) << c.label;
      if (!dismissed) {
        EXPECT_EQ(TextRegion(scene.rig.video, 1, 1, 80, 3),
                  "┌" + Repeat("─", 78) + "┐\n│" +
                      CentreStr("Disk write error - press any key", 78, ' ') + "│\n└" +
                      Repeat("─", 78) + "┘\n")
            << c.label;
        // 8Ch is light red on black with bit 7, the blink bit, set. Only the cells between the
        // frame's sides are looked at.
        EXPECT_EQ(AttrRegion(scene.rig.video, 2, 2, 79, 2), Repeat("8C", 78) + "\n") << c.label;
      } else {
        EXPECT_EQ(scene.Screen(), scene.design) << c.label;
      }
      // Holds for the directory case too, where T.SCR merely stands by and must not be written
      // instead.
      EXPECT_TRUE(scene.dir.Read("T.SCR") == Records(2)) << c.label;
    }
  }
}

TEST(HelpViewer, F1PagesOnAndOtherCodesKeepThePage) {
  struct Case {
    const char* label;
    const char* keys;
    char page;
  };
  // A typed ";" has F1's code, 59, as its character code.
  const Case cases[] = {
      {"opens on page 1", "", '1'},
      {"F1 shows page 2", "F1", '2'},
      {"F1 F1 shows page 3", "F1 F1", '3'},
      {"F1 F1 F1 is back on page 1", "F1 F1 F1", '1'},
      {"a typed ; keeps page 1", ";", '1'},
      {"F1 then ; keeps page 2", "F1 ;", '2'},
  };
  for (const Case& c : cases) {
    PanelScene scene;
    PushKeys(scene.rig, c.keys);
    EXPECT_FALSE(scene.Run(ShowHelp)) << c.label << ": the help should still be open";
    // The page digit gives the offset: '2' is one page on, bytes 4000 to 7999. The fourth record
    // is the opening screen, so F1 goes from page 3 back to page 1 and does not show it.
    EXPECT_TRUE(scene.Screen() == kHelpFile.substr(static_cast<std::size_t>(c.page - '1') * 4000, 4000))
        << c.label;
  }
}

TEST(HelpViewer, AnyOtherKeyGivesTheScreenBack) {
  struct Case {
    const char* label;
    const char* keys;
  };
  // The key that closes the help is also the one handed back to the caller, which is why the last
  // key of each script is compared with exitKey.
  const Case cases[] = {
      {"Esc", "Esc"},
      {"a letter", "x"},
      {"an extended key", "Down"},
      {"F1 then Esc", "F1 Esc"},
  };
  for (const Case& c : cases) {
    PanelScene scene;
    PushKeys(scene.rig, c.keys);
    EXPECT_TRUE(scene.Run(ShowHelp)) << c.label;
    EXPECT_EQ(scene.Screen(), scene.design) << c.label;
    EXPECT_EQ(scene.rig.exitKey, LastKeyOf(c.keys)) << c.label;
    EXPECT_EQ(scene.rig.Cursor(), std::make_pair(5, 12)) << c.label;
  }
}

TEST(HelpViewer, WithoutHelpFilesShowsAPanelThatHoldsItsMessage) {
  PanelScene scene(false);
  EXPECT_FALSE(scene.rig.ed.state.helpLoaded);
  EXPECT_FALSE(scene.Run(ShowHelp));
  // The message takes 36 cells, 38 with a blank at each side, which just fills the 40-column
  // frame.
  EXPECT_EQ(TextRegion(scene.rig.video, 1, 1, 40, 5),
            "┌" + Repeat("─", 38) + "┐\n" + "│" + std::string(38, ' ') + "│\n" +
                "│ Help files not found - press any key │\n" + "│" + std::string(38, ' ') + "│\n" +
                "└" + Repeat("─", 38) + "┘\n");
  EXPECT_EQ(AttrRegion(scene.rig.video, 1, 1, 40, 5), AttrBlock(40, 5, "1E"));

  // A second scene, because the first one was left waiting inside its panel.
  PanelScene closed(false);
  closed.rig.Keys("x");
  EXPECT_TRUE(closed.Run(ShowHelp));
  EXPECT_EQ(closed.Screen(), closed.design);
  EXPECT_EQ(closed.rig.exitKey, Key::Char('x'));
}

// Fixed notation as printf's "%*.*f" writes it, for the values a count and its neighbours take.
TEST(RealStr, WritesFixedNotationRoundedHalfToEven) {
  // The ties 2.5, 3.5, 1.25 and 1.75 are exact in binary, so they really test the rounding: 2.5
  // goes down to 2 and 3.5 up to 4. The width is a minimum, as 150 in two places shows, a negative
  // value rounded to zero keeps its sign, and 1e20 is beyond any 64-bit integer.
  const struct {
    double value;
    int width;
    int decimals;
    const char* text;
  } cases[] = {
      {1, 2, 0, " 1"},          {150, 2, 0, "150"},       {0, 2, 0, " 0"},
      {32767, 2, 0, "32767"},   {2.5, 0, 0, "2"},         {3.5, 0, 0, "4"},
      {0.4, 2, 0, " 0"},        {-0.4, 3, 0, " -0"},      {-12, 4, 0, " -12"},
      {1.25, 0, 1, "1.2"},      {1.75, 0, 1, "1.8"},      {9.96, 6, 1, "  10.0"},
      {0.03125, 0, 3, "0.031"}, {7, 0, 2, "7.00"},        {1e15, 0, 0, "1000000000000000"},
      {-2.5, 0, 2, "-2.50"},    {1e20, 0, 0, "100000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RealStr(c.value, c.width, c.decimals), c.text) << c.value << " " << c.width << " " << c.decimals;
  }
}

}  // namespace
}  // namespace vorlay::test
