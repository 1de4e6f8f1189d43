// The terminal around the editor (tmux): a terminal too small, resizing, a larger
// terminal, input that must leave no stray characters, and signals that end the
// program with the terminal restored, its mouse reports off.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

const std::string kMiddle(39, ' ');  // row 13 up to column 40, where these tests type

constexpr const char* kSizeMessage = "Please make the terminal at least 80x25 (it is ";

TEST(Terminal, TooSmallShowsTheSizeMessageAndDropsKeysUntilLargeEnough) {
  TmuxSession term(60, 20);
  term.Start();
  ASSERT_TRUE(term.WaitForText(std::string(kSizeMessage) + "60x20)")) << term.Screen();
  term.Type("x");
  term.Resize(80, 25);
  term.PressThroughStartUp();
  EXPECT_EQ(term.Row(13), "") << "a key typed while the terminal was too small is dropped";
  term.MoveCursor(40, 13);
  term.Type("y");
  EXPECT_TRUE(term.WaitForRow(13, kMiddle + "y")) << term.Screen();
}

TEST(Terminal, ShrinkingHidesTheDesignAndGrowingBringsItBack) {
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Type("design");
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "design"));
  term.Resize(79, 25);
  ASSERT_TRUE(term.WaitForText(std::string(kSizeMessage) + "79x25)")) << term.Screen();
  term.Resize(100, 30);
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "design")) << term.Screen();
  EXPECT_EQ(term.Row(1), "");
  EXPECT_EQ(term.Cursor(), std::make_pair(46, 13)) << "the screen sits at the top-left";
  term.Keys({"PgDn"});
  EXPECT_TRUE(term.WaitForCursor(80, 25)) << "the corner of the 80x25 screen, not of the terminal";
}

TEST(Terminal, UnknownSequencesAndInvalidUtf8LeaveNoStrayCharacters) {
  struct Input {
    const char* name;
    const char* bytes;
  };
  const Input inputs[] = {
      {"unknown CSI sequence", "\x1b[99z"},
      {"shifted arrow", "\x1b[1;2A"},
      {"unknown SS3 sequence", "\x1bO5Z"},
      {"bracketed paste marker", "\x1b[200~"},
      {"bytes that never start UTF-8", "\xff\xfe"},
      {"stray continuation byte", "\x80"},
      {"overlong encoding", "\xc0\xaf"},
      {"surrogate", "\xed\xa0\x80"},
      {"a character with no code page 437 glyph", "\xe2\x82\xac"},
  };
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  std::string typed;
  for (const Input& input : inputs) {
    term.SendBytes(input.bytes);
    term.Type(".");
    typed += ".";
    EXPECT_TRUE(term.WaitForRow(13, kMiddle + typed)) << input.name << " left:\n" << term.Row(13);
  }
}

class StopSignal : public testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsTheProgramWithTheTerminalRestored) {
  const int signal = GetParam();
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Type("x");
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "x"));
  ASSERT_TRUE(term.MouseAsked() && term.MouseSgr()) << "tmux reports the mouse, in SGR's form when asked";
  term.Signal(signal);
  const auto status = term.WaitForExit();
  ASSERT_TRUE(status.has_value()) << strsignal(signal) << " did not end the program";
  EXPECT_EQ(status->signal, signal) << "the program ends by the signal itself";
  EXPECT_FALSE(term.AlternateScreen());
  EXPECT_FALSE(term.MouseAsked()) << "mouse reports left on";
  EXPECT_TRUE(term.TerminalModesRestored());
}

TEST(Terminal, AfterAStopTheScreenIsPaintedAgain) {
  TmuxSession term;
  term.StartEditor();  // the cursor at (40,13)
  term.Type("design");
  ASSERT_TRUE(term.WaitForRow(13, kMiddle + "design"));
  // curses takes the stop: it gives the terminal back and, once continued, clears it.
  // (Under the test's shell the process group is orphaned, so it is not really stopped.)
  term.Signal(SIGTSTP);
  ASSERT_TRUE(term.WaitForRow(13, "")) << term.Screen();
  EXPECT_FALSE(term.MouseAsked()) << "the mouse is reported to whatever runs meanwhile";
  term.Signal(SIGCONT);
  EXPECT_TRUE(term.WaitForRow(13, kMiddle + "design")) << term.Screen();
  EXPECT_TRUE(term.MouseAsked()) << "and not asked for again after";
  term.Type("!");
  EXPECT_TRUE(term.WaitForRow(13, kMiddle + "design!")) << term.Screen();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         testing::Values(SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

}  // namespace
}  // namespace vorlay::e2e
