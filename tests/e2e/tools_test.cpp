// One run of each drawing tool in a real terminal (tmux): the keys a user presses, and
// what the terminal then shows, glyphs and colours. The tools' cases and edges are
// tested through the scripted console; this checks that they arrive whole on a terminal.
#include <gtest/gtest.h>

#include <string>

#include "support/large_letter.h"
#include "support/screen_fixture.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

const std::string kTo10(9, ' ');  // a row up to column 10, where these tests draw

// Terminal colour indices of the PC colours used here.
constexpr int kBlack = 0, kRed = 1, kBlue = 4, kGrey = 7, kYellow = 11, kWhite = 15;

bool WaitForLook(TmuxSession& term, int x, int y, int fg, int bg) {
  return WaitUntil([&] {
    const TermCell cell = term.Cell(x, y);
    return cell.fg == fg && cell.bg == bg;
  }, kPatience);
}

// The editor past start-up with the cursor at (x, y).
void StartAt(TmuxSession& term, int x, int y) {
  term.StartEditor();
  term.MoveCursor(x, y);
}

TEST(Tools, AltBAndAltFRecolourTheCellsOfTheCurrentAttribute) {
  TmuxSession term;
  // "Yellow" in yellow on black (0Eh, under the cursor at start-up and so the current
  // attribute) on a grey screen.
  const std::string word = "Yellow";
  term.Dir().Write("design.vor", ScreenRecord([&](int x, int y) {
    const bool inWord = y == 13 && x >= 40 && x < 40 + static_cast<int>(word.size());
    return std::make_pair(std::uint8_t(inWord ? word[x - 40] : ' '), std::uint8_t(inWord ? 0x0E : 0x07));
  }));
  term.StartEditor({"design.vor", "1"});

  // The background panel opens on the left (the cursor is right of column 8): swatch 1 is blue.
  term.Keys({"M-b"});
  ASSERT_TRUE(WaitForLook(term, 3, 3, kGrey, kBlue)) << term.Screen();
  term.Keys({"Down", "Enter"});
  ASSERT_TRUE(WaitForLook(term, 40, 13, kYellow, kBlue)) << "0Eh became 1Eh\n" << term.Screen();
  EXPECT_EQ(term.Row(1), "") << "the panel is gone";
  EXPECT_EQ(term.Cell(50, 13).bg, kBlack) << "cells of another attribute keep it";

  // The current attribute is now 1Eh: the foreground samples stand on blue, the cursor on
  // the last of row 2 (light grey); the one below it is bright white.
  term.Keys({"M-f"});
  ASSERT_TRUE(WaitForLook(term, 10, 3, kWhite, kBlue)) << term.Screen();
  EXPECT_EQ(term.Cell(10, 3).glyph, "B");
  term.Keys({"Down", "Enter"});
  ASSERT_TRUE(WaitForLook(term, 45, 13, kWhite, kBlue)) << "1Eh became 1Fh\n" << term.Screen();
  EXPECT_EQ(term.Row(13), std::string(39, ' ') + word);
  EXPECT_TRUE(term.WaitForCursor(40, 13));
}

TEST(Tools, F5PaintsTheCharacterPickedWithF2) {
  TmuxSession term;
  StartAt(term, 10, 5);
  term.Keys({"F5", "F2"});
  ASSERT_TRUE(term.WaitForText("☺ ☻ ♥ ♦")) << "the chart\n" << term.Screen();
  ASSERT_TRUE(term.WaitForCursor(8, 8)) << "on character 0";
  term.Keys({"Right", "Right", "Right", "Enter"});  // character 3, the heart
  ASSERT_TRUE(term.WaitForRow(5, kTo10 + "♥")) << "picking paints the cell at once\n" << term.Screen();
  term.Keys({"Right", "Right", "Right", "Enter"});
  EXPECT_TRUE(term.WaitForRow(5, kTo10 + "♥♥♥♥")) << term.Screen();
  EXPECT_EQ(term.Row(8), "") << "the chart is gone";
  EXPECT_TRUE(term.WaitForCursor(13, 5));
}

TEST(Tools, F9DrawsAFrameSizedWithTheArrows) {
  TmuxSession term;
  StartAt(term, 10, 5);
  term.Keys({"F9"});
  ASSERT_TRUE(term.WaitForRow(5, kTo10 + "┌─┐")) << term.Screen();
  term.Keys({"Right", "Right", "Right", "Down", "Down", "Enter"});
  ASSERT_TRUE(term.WaitForRow(9, kTo10 + "└────┘")) << term.Screen();
  EXPECT_EQ(term.Row(5), kTo10 + "┌────┐");
  for (int y = 6; y <= 8; ++y) EXPECT_EQ(term.Row(y), kTo10 + "│    │") << "row " << y;
  EXPECT_TRUE(term.WaitForCursor(10, 5)) << "the frame tool leaves the cursor where it was";
}

TEST(Tools, F10MMovesTheMarkedBlockWithTheArrows) {
  TmuxSession term;
  StartAt(term, 10, 5);
  term.Type("abc");
  term.MoveCursor(10, 6);
  term.Type("def");
  ASSERT_TRUE(term.WaitForRow(6, kTo10 + "def"));
  term.MoveCursor(10, 5);
  // The Right arrows mark (their scan code is that of M, which must not count).
  term.Keys({"F10", "Right", "Right", "Down", "m", "Right", "Right", "Down", "Enter"});
  ASSERT_TRUE(term.WaitForRow(7, kTo10 + "  def")) << term.Screen();
  EXPECT_EQ(term.Row(6), kTo10 + "  abc");
  EXPECT_EQ(term.Row(5), "") << "the block's old place is blank";
}

TEST(Tools, F10AOpensTheColourMenuForTheBlock) {
  TmuxSession term;
  StartAt(term, 10, 5);
  term.Type("hello");
  term.MoveCursor(10, 5);
  term.Keys({"F10", "Right", "Right", "Right", "Right", "a", "M-b"});
  ASSERT_TRUE(WaitForLook(term, 3, 6, kGrey, kRed)) << "swatch 4, red\n" << term.Screen();
  term.Keys({"Down", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(WaitForLook(term, 14, 5, kGrey, kRed)) << term.Screen();
  term.Keys({"Enter"});  // keeps the colours and leaves the menu
  term.Type("H");
  ASSERT_TRUE(term.WaitForRow(5, kTo10 + "Hello")) << "typing again, at the block's corner\n" << term.Screen();
  for (int x = 10; x <= 14; ++x) EXPECT_EQ(term.Cell(x, 5).bg, kRed) << "column " << x;
  EXPECT_EQ(term.Cell(15, 5).bg, kBlack) << "outside the block";
}

TEST(Tools, AltLWritesLargeLettersWithAShadowAfterCtrlS) {
  TmuxSession term;
  StartAt(term, 40, 13);
  term.Keys({"M-l"});
  // The cursor's letter cell is columns 41-48, rows 9-16; the marker is its bottom row.
  ASSERT_TRUE(WaitForLook(term, 41, 16, kBlack, kGrey)) << term.Screen();
  EXPECT_EQ(term.Cell(48, 16).bg, kGrey);
  EXPECT_EQ(term.Cell(49, 16).bg, kBlack);
  term.Type("A");
  ASSERT_TRUE(WaitForLook(term, 49, 16, kBlack, kGrey)) << "the marker moved on\n" << term.Screen();
  term.Keys({"C-s"});
  term.Type("B");
  term.Keys({"Enter"});
  ASSERT_TRUE(term.WaitForCursor(57, 16)) << "Enter: the bottom-left cell of the next letter cell";
  EXPECT_EQ(LetterCell(term, 41, 9), LargeLetter('A', false));
  EXPECT_EQ(LetterCell(term, 49, 9), LargeLetter('B', true));
  EXPECT_EQ(term.Cell(57, 16).bg, kBlack) << "the marker is gone";
}

// A FIGlet font two rows tall at full width: each letter its character beside '^' over
// the same beside '_'.
std::string PairsFont() {
  std::string font = "flf2a$ 2 2 4 -1 0\n";
  for (int code = ' '; code <= '~'; ++code) {
    const char c = code == ' ' ? '$' : static_cast<char>(code);
    font += std::string{c, '^', '@', '\n', c, '_', '@', '@', '\n'};
  }
  for (int german = 0; german < 7; ++german) font += "@\n@@\n";
  return font;
}

TEST(Tools, AltTLettersTheTextTypedInAFontOfTheFontsFolder) {
  TmuxSession term;
  term.Dir().Write("pairs.flf", PairsFont());
  std::string narrow = "flf2a$ 1 1 2 -1 0\n";
  for (int letter = 0; letter < 95 + 7; ++letter) narrow += "x@\n";
  term.Dir().Write("narrow.flf", narrow);
  term.StartEditor({"--fonts=" + term.Dir().Path()});
  term.MoveCursor(10, 5);
  term.Keys({"M-t"});
  ASSERT_TRUE(term.WaitForText("Lettering: choose a font")) << term.Screen();
  EXPECT_NE(term.Row(2).find("narrow"), std::string::npos) << term.Screen();
  EXPECT_NE(term.Row(3).find("pairs"), std::string::npos) << term.Screen();
  term.Keys({"Down", "Enter"});
  ASSERT_TRUE(term.WaitForRow(1, "")) << "the panel is gone\n" << term.Screen();
  term.Type("Hi!");
  ASSERT_TRUE(term.WaitForRow(5, kTo10 + "H^i^!^")) << term.Screen();
  term.Keys({"BSpace"});
  ASSERT_TRUE(term.WaitForRow(5, kTo10 + "H^i^")) << term.Screen();
  term.Keys({"Enter"});
  EXPECT_EQ(term.Row(6), kTo10 + "H_i_");
  // The current attribute, which start-up takes from the cell under the cursor: 07h.
  EXPECT_EQ(term.Cell(10, 5).fg, 7) << "in the current attribute";
  ASSERT_TRUE(term.WaitForCursor(14, 5)) << "where the next letter would go";
  term.Type("x");
  EXPECT_TRUE(term.WaitForRow(5, kTo10 + "H^i^x")) << "back in the edit loop\n" << term.Screen();
}

TEST(Tools, AltUShowsTheMarkersCoordinatesAndPlacesACharacter) {
  TmuxSession term;
  StartAt(term, 40, 13);
  term.Keys({"M-u"});
  // From column 40 on, the label stands left of the marker; above row 15, below it.
  ASSERT_TRUE(term.WaitForRow(14, std::string(30, ' ') + "(40,13)")) << term.Screen();
  EXPECT_EQ(term.Cell(40, 13).glyph, "┼");
  term.Keys({"Right"});
  ASSERT_TRUE(term.WaitForRow(14, std::string(31, ' ') + "(41,13)")) << term.Screen();
  EXPECT_EQ(term.Row(13), std::string(40, ' ') + "┼");
  term.Type("*");
  ASSERT_TRUE(term.WaitForRow(13, std::string(40, ' ') + "*")) << term.Screen();
  term.Keys({"Enter"});
  ASSERT_TRUE(term.WaitForRow(14, "")) << "the label is gone\n" << term.Screen();
  EXPECT_EQ(term.Row(13), std::string(40, ' ') + "*");
  EXPECT_TRUE(term.WaitForCursor(41, 13)) << "Enter puts the cursor on the marker";
}

}  // namespace
}  // namespace vorlay::e2e
