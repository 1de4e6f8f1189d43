// The editor in a real terminal (tmux): typed text and its colour, cursor keys, keys
// that must arrive as keys (Ctrl-C), and quitting with the terminal left as it was.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

const std::string kMiddle(39, ' ');  // row 13 up to column 40, where these tests type

TEST(Editing, TypedTextTakesTheColourOfTheCellUnderTheCursor) {
  TmuxSession term;
  // Row 13 from column 40 on is yellow on blue (1Eh); the rest is grey on black.
  term.Dir().Write("design.vor", ScreenRecord([](int x, int y) {
    return std::make_pair(std::uint8_t{' '}, std::uint8_t(y == 13 && x >= 40 ? 0x1E : 0x07));
  }));
  term.StartEditor({"design.vor", "1"});
  term.Type("Hi \xc3\xa9\xe2\x96\x91");  // "Hi é░"
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "Hi \xc3\xa9\xe2\x96\x91")) << term.Screen();
  for (int x : {40, 43, 44}) {
    const TermCell cell = term.Cell(x, 13);
    EXPECT_EQ(cell.fg, 11) << "PC yellow (14) is terminal colour 11, column " << x;
    EXPECT_EQ(cell.bg, 4) << "PC blue (1) is terminal colour 4, column " << x;
  }
  EXPECT_EQ(term.Cursor(), std::make_pair(45, 13));
}

// A paste arrives as one burst of bytes: every key of it is taken, in order, the cursor
// keys inside it too, whatever the reads the bytes are split into.
TEST(Editing, ABurstOfKeysIsTakenWholeAndInOrder) {
  TmuxSession term;
  term.StartEditor();
  std::string burst;
  for (int i = 0; i < 8; ++i) burst += "abcd\x1b[De";  // four letters, Left, one over the last
  term.Type(burst);
  std::string typed;
  for (int i = 0; i < 8; ++i) typed += "abce";
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + typed)) << term.Screen();
  EXPECT_EQ(term.Cursor(), std::make_pair(40 + 32, 13));
}

TEST(Editing, CursorKeysMoveAndWrapWithinTheRowOrColumn) {
  struct Step {
    const char* key;
    int x;
    int y;
  };
  const Step steps[] = {
      {"Left", 39, 13}, {"Up", 39, 12},   {"Right", 40, 12}, {"Down", 40, 13},
      {"Home", 1, 1},   {"Left", 80, 1},  {"Up", 80, 25},    {"Right", 1, 25},
      {"End", 1, 25},   {"Down", 1, 1},   {"PgDn", 80, 25},  {"PgUp", 80, 1},
  };
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  for (const Step& step : steps) {
    term.Keys({step.key});
    EXPECT_TRUE(term.WaitForCursor(step.x, step.y)) << step.key << " should reach (" << step.x << ","
                                                    << step.y << "), cursor is at " << term.Cursor().first
                                                    << "," << term.Cursor().second;
  }
}

TEST(Editing, CtrlArrowsJumpOverRunsOfEqualCells) {
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Type("aaab");
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "aaab"));
  term.Keys({"Home", "C-Right"});
  EXPECT_TRUE(term.WaitForCursor(40, 13)) << "from the blank run to the first 'a'";
  term.Keys({"C-Right"});
  EXPECT_TRUE(term.WaitForCursor(43, 13)) << "over the run of 'a' to 'b'";
  term.Keys({"C-Left"});
  EXPECT_TRUE(term.WaitForCursor(42, 13)) << "back to the last 'a'";
}

TEST(Editing, CtrlCIsAKeyTheEditorIgnores) {
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Keys({"C-c", "C-s", "C-q"});
  term.Type("x");
  EXPECT_TRUE(term.WaitForRow(13, kMiddle + "x")) << term.Screen();
}

TEST(Editing, AltQThenYQuitsWithTheTerminalAsItWas) {
  TmuxSession term;
  term.StartEditor();
  term.Keys({"M-q"});
  ASSERT_TRUE(term.WaitForText("Are you sure you want to quit (Y/N)? ")) << term.Screen();
  const TermCell question = term.Cell(2, 2);
  EXPECT_EQ(question.glyph, "A");
  EXPECT_EQ(question.fg, 11) << "panels are yellow on black (0Eh)";
  EXPECT_EQ(question.bg, 0);
  term.Keys({"y"});
  const auto status = term.WaitForExit();
  ASSERT_TRUE(status.has_value()) << term.Screen();
  EXPECT_EQ(status->code, 0);
  EXPECT_EQ(status->signal, 0);
  EXPECT_FALSE(term.AlternateScreen());
  EXPECT_TRUE(term.TerminalModesRestored());
  EXPECT_EQ(term.Tmux({"display-message", "-p", "-t", "vorlay", "#{cursor_flag}#{keypad_cursor_flag}"}), "10\n")
      << "cursor shown, cursor keys back in normal mode";
}

TEST(Editing, AltXThenNKeepsEditing) {
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Type("keep");
  term.Keys({"M-x"});
  ASSERT_TRUE(term.WaitForText("Are you sure you want to quit (Y/N)? ")) << term.Screen();
  term.Keys({"n"});
  ASSERT_TRUE(term.WaitForRow(1, "")) << term.Screen();
  EXPECT_EQ(term.Row(13), kMiddle + "keep");
  EXPECT_TRUE(term.WaitForCursor(44, 13));
}

TEST(Editing, F7HandsTheTerminalToTheShellAndTakesItBack) {
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Type("design");
  term.Keys({"F7"});
  ASSERT_TRUE(term.WaitForText("Type exit to return.")) << term.Screen();
  EXPECT_FALSE(term.AlternateScreen()) << "the shell runs on the terminal's own screen";
  // Ctrl-C at the shell prompt goes to the shell, not to the waiting editor.
  term.Keys({"C-c"});
  term.Type("exit");
  term.Keys({"Enter"});
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "design")) << term.Screen();
  EXPECT_TRUE(term.AlternateScreen());
  EXPECT_TRUE(term.WaitForCursor(46, 13));
  term.Type("!");
  EXPECT_TRUE(term.WaitForRow(13, kMiddle + "design!")) << "raw keys again after the shell";
}

}  // namespace
}  // namespace vorlay::e2e
