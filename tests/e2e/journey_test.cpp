// The whole journey in a real terminal (tmux): start with nothing, design a screen with
// every kind of tool, save it as screen 1 of a new file, quit, start again with that file
// and find the same 4000 bytes on the screen, and on the disk the bytes that were saved.
#include <gtest/gtest.h>

#include <string>

#include "support/large_letter.h"
#include "support/screen_match.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

constexpr int kRed = 1, kWhite = 15;

std::uint8_t Code(const std::string& record, int x, int y) {
  return static_cast<std::uint8_t>(record[CellOffset(x, y)]);
}

std::uint8_t Attr(const std::string& record, int x, int y) {
  return static_cast<std::uint8_t>(record[CellOffset(x, y) + 1]);
}

std::string Times(const std::string& glyph, int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += glyph;
  return line;
}

void Quit(TmuxSession& term) {
  term.Keys({"M-q"});
  ASSERT_TRUE(term.WaitForText("Are you sure you want to quit (Y/N)? ")) << term.Screen();
  term.Keys({"y"});
  const auto status = term.WaitForExit();
  ASSERT_TRUE(status.has_value()) << term.Screen();
  EXPECT_EQ(status->code, 0);
  EXPECT_EQ(status->signal, 0);
  EXPECT_TRUE(term.TerminalModesRestored());
}

TEST(Journey, DesignSaveQuitAndOpenAgain) {
  TmuxSession term;

  // Start-up: the opening screen until a key, then the read dialog; Esc leaves a blank,
  // untitled screen with the cursor back at (40,13).
  term.Start();
  ASSERT_TRUE(term.WaitForText("press any key / F1 for help")) << term.Screen();
  term.Keys({"Space"});
  ASSERT_TRUE(term.WaitForText("Read screen from which file? (ESC cancels)")) << term.Screen();
  term.Keys({"Escape"});
  ASSERT_TRUE(term.WaitForBlank()) << term.Screen();
  EXPECT_TRUE(term.WaitForCursor(40, 13));

  // A title.
  term.MoveCursor(30, 2);
  term.Type("SPRING SALE");
  ASSERT_TRUE(term.WaitForRow(2, std::string(29, ' ') + "SPRING SALE")) << term.Screen();

  // A double frame from (10,7): S and Up step the style from single to double, the
  // arrows size it to (45,19).
  term.MoveCursor(10, 7);
  term.Keys({"F9", "S", "Up", "Enter"});
  term.Keys("Right", 33);
  term.Keys("Down", 10);
  term.Keys({"Enter"});
  ASSERT_TRUE(term.WaitForRow(19, std::string(9, ' ') + "╚" + Times("═", 34) + "╝")) << term.Screen();
  EXPECT_EQ(term.Row(7), std::string(9, ' ') + "╔" + Times("═", 34) + "╗");

  // Two large letters with a shadow in the letter cells at columns 17-24 and 25-32, rows 9-16.
  term.MoveCursor(17, 9);
  term.Keys({"M-l", "C-s"});
  term.Type("VO");
  term.Keys({"Enter"});
  ASSERT_TRUE(term.WaitForCursor(33, 16)) << term.Screen();
  EXPECT_EQ(LetterCell(term, 17, 9), LargeLetter('V', true));
  EXPECT_EQ(LetterCell(term, 25, 9), LargeLetter('O', true));

  // The title moved as a block two rows down and two columns right.
  term.MoveCursor(30, 2);
  term.Keys({"F10"});
  term.Keys("Right", 10);
  term.Keys({"M", "Down", "Down", "Right", "Right", "Enter"});
  ASSERT_TRUE(term.WaitForRow(4, std::string(31, ' ') + "SPRING SALE")) << term.Screen();
  EXPECT_EQ(term.Row(2), "");

  // Recoloured in the block colour menu: red background, then bright white letters.
  term.MoveCursor(32, 4);
  term.Keys({"F10"});
  term.Keys("Right", 10);
  term.Keys({"A", "M-b", "Down", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Cell(42, 4).bg == kRed; }, kPatience)) << term.Screen();
  term.Keys({"M-f", "Down", "Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Cell(42, 4).fg == kWhite; }, kPatience)) << term.Screen();
  term.Keys({"Enter"});

  // Three cells painted in the block's colour, right of it.
  term.MoveCursor(42, 4);
  term.Keys({"F5", "Right", "Right", "Right", "Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Cell(45, 4).bg == kRed; }, kPatience)) << term.Screen();

  // Saved as screen 1 of a new file: the file holds exactly what the screen shows.
  const auto designed = term.Cells();
  term.Keys({"M-w"});
  ASSERT_TRUE(term.WaitForText("Save screen to which file? (ESC cancels)")) << term.Screen();
  term.Type("journey.vor");
  term.Keys({"Enter"});
  term.Type("1");
  term.Keys({"Enter"});
  ASSERT_TRUE(WaitUntil([&] { return term.Dir().Read("journey.vor").size() == 4000; }, kPatience))
      << term.Screen();
  const std::string saved = term.Dir().Read("journey.vor");
  EXPECT_EQ(ScreenMismatches(designed, saved), "");
  // The design, in the file's own bytes.
  EXPECT_EQ(Code(saved, 10, 7), 201) << "double top-left corner";
  EXPECT_EQ(Code(saved, 45, 19), 188) << "double bottom-right corner";
  EXPECT_EQ(Code(saved, 32, 4), 'S');
  EXPECT_EQ(Attr(saved, 32, 4), 0x4F) << "bright white on red";
  EXPECT_EQ(Attr(saved, 45, 4), 0x4F) << "painted";
  EXPECT_EQ(Attr(saved, 46, 4), 0x07);
  EXPECT_EQ(Code(saved, 30, 2), ' ') << "the title's old place";
  Quit(term);

  // Again, with the file and the number: the same cells, and the file as saved.
  term.StartEditorAgain({"journey.vor", "1"});
  EXPECT_TRUE(WaitUntil([&] { return ScreenMismatches(term.Cells(), saved).empty(); }, kPatience))
      << ScreenMismatches(term.Cells(), saved);
  Quit(term);
  EXPECT_EQ(RecordMismatches(term.Dir().Read("journey.vor"), saved), "");
}

}  // namespace
}  // namespace vorlay::e2e
