// Screen files in a real terminal (tmux): a screen named on the command line, saved with
// Alt-W (the bytes on disk checked cell by cell), read back with Alt-R, the status panel,
// and paging through the help.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "support/screen_match.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

TEST(ScreenFiles, AltWSavesTheScreenAndAltRReadsItBack) {
  TmuxSession term;
  std::string design = DistinctDesign();
  term.Dir().Write("design.vor", design);
  term.StartEditor({"design.vor", "1"});
  ASSERT_TRUE(WaitForScreen(term, design)) << "the record named on the command line\n"
                                           << ScreenMismatches(term.Cells(), design);

  // Typed characters keep the attributes of their cells.
  term.Type("Hi");
  design[CellOffset(40, 13)] = 'H';
  design[CellOffset(41, 13)] = 'i';
  ASSERT_TRUE(WaitForScreen(term, design)) << ScreenMismatches(term.Cells(), design);

  // The fields show the current name and number; a longer name typed over the name
  // replaces it, and Enter on the number keeps screen 1.
  term.Keys({"M-w"});
  ASSERT_TRUE(term.WaitForText("Save screen to which file? (ESC cancels)")) << term.Screen();
  EXPECT_TRUE(term.Row(3).starts_with("║design.vor")) << term.Row(3);
  EXPECT_TRUE(term.Row(4).starts_with("║Save as screen number:     1")) << term.Row(4);
  term.Type("saved-copy.vor");
  term.Keys({"Enter", "Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Dir().Read("saved-copy.vor").size() == 4000; }, kPatience))
      << term.Screen();
  const std::string saved = term.Dir().Read("saved-copy.vor");
  EXPECT_EQ(saved[CellOffset(40, 13)], 'H');
  EXPECT_EQ(saved[CellOffset(40, 13) + 1], design[CellOffset(40, 13) + 1]) << "and its attribute";
  EXPECT_EQ(RecordMismatches(saved, design), "") << "the file holds the screen, without the dialog";
  ASSERT_TRUE(WaitForScreen(term, design)) << "the design is back\n" << ScreenMismatches(term.Cells(), design);

  term.Keys({"M-c", "y"});
  ASSERT_TRUE(term.WaitForBlank()) << term.Screen();
  term.Keys({"M-r"});
  ASSERT_TRUE(term.WaitForText("Read screen from which file? (ESC cancels)")) << term.Screen();
  EXPECT_TRUE(term.Row(3).starts_with("║saved-copy.vor")) << term.Row(3);
  term.Keys({"Enter", "Enter"});
  ASSERT_TRUE(WaitForScreen(term, design)) << "read back\n" << ScreenMismatches(term.Cells(), design);

  term.Keys({"F3"});
  ASSERT_TRUE(term.WaitForText("Currently editing: saved-copy.vor, Screen  1 of  1")) << term.Screen();
  term.Type("x");
  EXPECT_TRUE(WaitForScreen(term, design)) << "the panel closes, and the key only closed it\n"
                                           << ScreenMismatches(term.Cells(), design);
  EXPECT_EQ(term.Dir().Read("design.vor"), DistinctDesign()) << "the file read at start-up is untouched";
}

TEST(ScreenFiles, F1PagesThroughTheThreeHelpPagesAndAnyKeyReturns) {
  TmuxSession term;
  term.StartEditor();
  for (const char* page : {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 1 of 3"}) {
    term.Keys({"F1"});
    EXPECT_TRUE(term.WaitForText(page)) << term.Screen();
  }
  term.Type("x");
  ASSERT_TRUE(term.WaitForBlank()) << "the screen is back\n" << term.Screen();
  term.Type("!");
  ASSERT_TRUE(term.WaitForText("!")) << term.Screen();
  EXPECT_EQ(term.Screen().find('x'), std::string::npos) << "the key that closed the help was not typed";
}

}  // namespace
}  // namespace vorlay::e2e
