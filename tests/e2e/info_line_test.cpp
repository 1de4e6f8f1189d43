// The information row and the marked block's highlight as a real terminal (tmux) shows
// them: row 26 of a terminal that has it, following every key; nothing added at exactly
// 80x25 but the passing hint of a locale that is not UTF-8; and --classic, which shows the
// 80x25 design alone and keeps no recovery file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/screen_fixture.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

const std::string kMiddle(39, ' ');  // row 13 up to column 40, where the cursor starts

// The cells of row y from column x1 to x2 that tmux shows in reverse video.
int ReversedCells(TmuxSession& term, int y, int x1, int x2) {
  int reversed = 0;
  for (int x = x1; x <= x2; ++x) reversed += term.Cell(x, y).reverse ? 1 : 0;
  return reversed;
}

TEST(InfoLine, Row26FollowsEveryKeyAndTheMarkedBlockShowsReversed) {
  TmuxSession term(80, 26);
  term.StartEditor();
  ASSERT_TRUE(term.WaitForRow(26, " edit" + std::string(48, ' ') + "untitled   ▄▄ 07 40,13 20h")) << term.Screen();
  const TermCell bar = term.Cell(2, 26);
  EXPECT_EQ(bar.fg, 0) << "black on light grey";
  EXPECT_EQ(bar.bg, 7);

  term.Type("x");
  EXPECT_TRUE(term.WaitForRow(26, " edit" + std::string(48, ' ') + "untitled * ▄▄ 07 41,13 20h")) << term.Screen();
  EXPECT_TRUE(term.WaitForRow(13, kMiddle + "x"));

  // Marking from (41,13) to (43,15): those nine cells reversed, the rest not.
  term.Keys({"F10", "Right", "Right", "Down", "Down"});
  ASSERT_TRUE(term.WaitForRow(26, " block: move to the bottom-right corner, then M C D A S B F2  * ▄▄ 07 43,15 20h"))
      << term.Screen();
  for (int y = 12; y <= 16; ++y) {
    const int inBlock = y >= 13 && y <= 15 ? 3 : 0;
    EXPECT_EQ(ReversedCells(term, y, 41, 43), inBlock) << "row " << y;
    EXPECT_EQ(ReversedCells(term, y, 30, 40) + ReversedCells(term, y, 44, 60), 0) << "row " << y;
  }
  term.Keys({"Escape"});
  EXPECT_TRUE(WaitUntil([&] { return ReversedCells(term, 13, 41, 43) == 0; }, kPatience)) << "highlight gone";
  EXPECT_EQ(term.Row(13), kMiddle + "x") << "the cells kept their bytes";

  // Row 26 is never part of the design: a saved screen is the 25 rows.
  term.Keys({"M-w"});
  ASSERT_TRUE(term.WaitForText("Save screen to which file? (ESC cancels)"));
  EXPECT_TRUE(term.WaitForRow(26, " save dialog" + std::string(41, ' ') + "untitled * ▄▄ 07  2, 3 20h"))
      << term.Screen();
  term.Type("saved.vor");
  term.Keys({"Enter", "Enter"});
  EXPECT_TRUE(term.WaitForRow(26, " edit" + std::string(43, ' ') + "saved.vor 1/1   ▄▄ 07 43,15 20h")) << term.Screen();
  EXPECT_EQ(term.Dir().Read("saved.vor").size(), 4000u);
}

TEST(InfoLine, ShrinkingTo80x25LeavesTheDesignAloneAndGrowingBringsTheRowBack) {
  TmuxSession term(80, 26);
  term.StartEditor();
  term.Keys({"End"});
  term.Type("bottom");
  ASSERT_TRUE(term.WaitForRow(25, "bottom"));
  ASSERT_TRUE(WaitUntil([&] { return term.Row(26).find("edit") != std::string::npos; }, kPatience));
  term.Resize(80, 25);
  EXPECT_TRUE(term.WaitForRow(25, "bottom")) << term.Screen();
  EXPECT_EQ(term.Lines().size(), 25u);
  term.Resize(80, 26);
  EXPECT_TRUE(WaitUntil([&] { return term.Row(26).find("edit") != std::string::npos; }, kPatience)) << term.Screen();
  EXPECT_EQ(term.Row(25), "bottom");
}

TEST(InfoLine, ClassicShowsNoRow26NoHighlightAndKeepsNoRecoveryFile) {
  TmuxSession term(80, 26);
  term.Start({"--classic"});
  term.PressThroughStartUp();
  term.Type("x");
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "x"));
  term.Keys({"C-z"});  // no undo: the key is ignored as it always was
  term.Keys({"F10", "Right", "Down"});
  ASSERT_TRUE(term.WaitForCursor(42, 14));
  for (int y = 12; y <= 15; ++y) EXPECT_EQ(ReversedCells(term, y, 1, 80), 0) << "nothing highlighted, row " << y;
  term.Type("dz");  // the block cleared (it was blank), then z typed where the cursor stands
  ASSERT_TRUE(term.WaitForRow(14, kMiddle + "  z")) << term.Screen();
  EXPECT_EQ(term.Row(13), kMiddle + "x");
  EXPECT_EQ(term.Row(26), "");
  EXPECT_FALSE(std::filesystem::exists(term.Dir().File(".local/state/vorlay")));
}

// Glyphs go as UTF-8 whatever the locale; one that is not UTF-8 gets, until the first key,
// a line naming --ascii in the information row's place: row 26, or over the design's
// bottom row on 80x25, which then comes back.
class GlyphHint : public testing::TestWithParam<int> {};

// A blank design with "bottom" at the start of row 25.
std::string BottomRowDesign() {
  return ScreenRecord([](int x, int y) {
    return std::make_pair(std::uint8_t(y == 25 && x <= 6 ? "bottom"[x - 1] : ' '), std::uint8_t{0x07});
  });
}

TEST_P(GlyphHint, NamesAsciiUntilTheFirstKey) {
  const int rows = GetParam();
  TmuxSession term(80, rows);
  term.SetEnv("LANG", "C");
  term.Dir().Write("design.vor", BottomRowDesign());
  term.Start({"design.vor", "1"});
  const std::string hint = " Lines look wrong? This terminal may not decode UTF-8: start it with --ascii";
  ASSERT_TRUE(term.WaitForRow(rows, hint)) << term.Screen();
  EXPECT_EQ(term.Row(25), rows == 25 ? hint : "bottom");
  term.Type("x");
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "x")) << term.Screen();
  EXPECT_TRUE(term.WaitForRow(25, "bottom")) << term.Screen();
  if (rows > 25) {
    EXPECT_TRUE(WaitUntil([&] { return term.Row(26).find("edit") != std::string::npos; }, kPatience));
  }
}

// The classic look is the design alone: no line over it, whatever the locale.
TEST(GlyphHintClassic, NoLineOverTheDesign) {
  TmuxSession term(80, 25);
  term.SetEnv("LANG", "C");
  term.Dir().Write("design.vor", BottomRowDesign());
  term.Start({"--classic", "design.vor", "1"});
  EXPECT_TRUE(term.WaitForRow(25, "bottom")) << term.Screen();
}

INSTANTIATE_TEST_SUITE_P(Rows, GlyphHint, testing::Values(25, 26),
                         [](const testing::TestParamInfo<int>& param) { return "Rows" + std::to_string(param.param); });

}  // namespace
}  // namespace vorlay::e2e
