// Interchange in a real terminal (tmux): a screen exported with Alt-E under the suggested
// name and under a name typed over it, each file read back by the command line into a
// screen file of the same 4000 bytes, and an export imported onto a cleared screen with
// Alt-I.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "support/screen_match.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

// `vorlay --import IN FILE 1` in the session's directory; the screen file it wrote.
std::string ImportedRecord(const TmuxSession& term, const std::string& in) {
  const std::string file = in + ".scr";
  const CommandResult run =
      RunCommand({VORLAY_BINARY, "--import", term.Dir().File(in), term.Dir().File(file), "1"}, {});
  EXPECT_EQ(run.exitCode, 0) << in;
  return term.Dir().Read(file);
}

TEST(Interchange, AltEExportsAndAltIImportsTheScreenBack) {
  TmuxSession term;
  const std::string design = DistinctDesign();
  term.Dir().Write("design.vor", design);
  term.StartEditor({"design.vor", "1"});
  ASSERT_TRUE(WaitForScreen(term, design)) << ScreenMismatches(term.Cells(), design);

  term.Keys({"M-e"});
  ASSERT_TRUE(term.WaitForText("Export the screen to which file? (ESC cancels)")) << term.Screen();
  EXPECT_TRUE(term.Row(3).starts_with("║design-1.ans ")) << term.Row(3);
  term.Keys({"Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Dir().Exists("design-1.ans"); }, kPatience)) << term.Screen();
  ASSERT_TRUE(WaitForScreen(term, design)) << "the design is back\n" << ScreenMismatches(term.Cells(), design);
  EXPECT_EQ(RecordMismatches(ImportedRecord(term, "design-1.ans"), design), "");

  // The first character typed replaces the suggestion as a whole.
  term.Keys({"M-e"});
  ASSERT_TRUE(term.WaitForText("Export the screen to which file? (ESC cancels)")) << term.Screen();
  term.Type("copy.xb");
  term.Keys({"Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Dir().Exists("copy.xb"); }, kPatience)) << term.Screen();
  EXPECT_EQ(RecordMismatches(ImportedRecord(term, "copy.xb"), design), "");

  term.Keys({"M-c", "y"});
  ASSERT_TRUE(term.WaitForBlank()) << term.Screen();
  term.Keys({"M-i"});
  ASSERT_TRUE(term.WaitForText("Import which file onto the screen? (ESC cancels)")) << term.Screen();
  term.Type("copy.xb");
  term.Keys({"Enter", "Enter"});
  ASSERT_TRUE(WaitForScreen(term, design)) << "imported\n" << ScreenMismatches(term.Cells(), design);
  EXPECT_TRUE(term.WaitForCursor(40, 13)) << "the cursor is where the clear left it";
  EXPECT_EQ(term.Dir().Read("design.vor"), design) << "the screen file is untouched";
}

}  // namespace
}  // namespace vorlay::e2e
