// Unsaved work across a lost terminal, a kill and two editors at once, in a real terminal
// (tmux): the recovery file written at once when a signal would end the program and within
// a second of idling, offered at the next start, and restored cell for cell.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include "files/recovery_record.h"
#include "support/screen_fixture.h"
#include "support/screen_match.h"
#include "support/tmux_session.h"

namespace vorlay::e2e {
namespace {

namespace fs = std::filesystem;

// A design in which every cell differs from its neighbours.
std::string Design() {
  return ScreenRecord([](int x, int y) {
    return std::make_pair(static_cast<std::uint8_t>(33 + (x * 7 + y * 13) % 90),
                          static_cast<std::uint8_t>((x * 5 + y * 3) % 128 | 0x10));
  });
}

// The recovery files in a state directory, decoded; those that cannot be read are left out.
std::vector<RecoveryRecord> RecoveryFiles(const std::string& directory) {
  std::vector<RecoveryRecord> records;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    if (entry.path().extension() != ".recovery") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    RecoveryDecoded decoded =
        DecodeRecovery(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (decoded.record) records.push_back(*decoded.record);
  }
  return records;
}

std::string StateDirectory(const TmuxSession& term) { return term.Dir().File(".local/state/vorlay"); }

// True once a recovery file in `directory` holds `text` at (x, y).
bool WaitForKept(const std::string& directory, std::string_view text, int x, int y) {
  return WaitUntil(
      [&] {
        for (const RecoveryRecord& record : RecoveryFiles(directory)) {
          bool all = true;
          for (std::size_t i = 0; i < text.size(); ++i) all = all && record.cells[CellOffset(x + static_cast<int>(i), y)] == text[i];
          if (all) return true;
        }
        return false;
      },
      kPatience);
}

// The design with `text` typed at (40,13), in the attributes of the cells it replaced.
std::string Typed(std::string design, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) design[CellOffset(40 + static_cast<int>(i), 13)] = text[i];
  return design;
}

// The editor on the design, with an "a" typed at (40,13) and its first copy written.
void StartWithAChangeKept(TmuxSession& term) {
  term.Dir().Write("design.vor", Design());
  term.StartEditor({"design.vor", "1"});
  term.Type("a");
  ASSERT_TRUE(WaitForKept(StateDirectory(term), "a", 40, 13)) << "the first change goes at once";
}

// Restores the offered work and saves it over its own record; gives that record.
std::string RestoreAndSave(TmuxSession& term) {
  EXPECT_TRUE(term.WaitForText("Unsaved work of design.vor, screen 1, kept ")) << term.Screen();
  term.Type("r");
  EXPECT_TRUE(WaitUntil([&] { return term.Screen().find("Unsaved work") == std::string::npos; }, kPatience));
  term.Keys({"M-w"});
  EXPECT_TRUE(term.WaitForText("Save screen to which file? (ESC cancels)")) << term.Screen();
  term.Keys({"Enter", "Enter"});
  EXPECT_TRUE(WaitUntil([&] { return term.Screen().find("Save screen") == std::string::npos; }, kPatience));
  return term.Dir().Read("design.vor");
}

class EndingSignal : public testing::TestWithParam<int> {};

// The change right before the signal is in the file, though a second has not passed since
// the first change was written.
TEST_P(EndingSignal, WritesTheWorkAtOnceAndTheNextStartRestoresTheSame4000Bytes) {
  const int signal = GetParam();
  TmuxSession term;
  ASSERT_NO_FATAL_FAILURE(StartWithAChangeKept(term));
  term.Type("bc");
  const std::string wanted = Typed(Design(), "abc");
  ASSERT_TRUE(WaitUntil([&] { return ScreenMismatches(term.Cells(), wanted).empty(); }, kPatience));
  term.Signal(signal);
  const auto status = term.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->signal, signal);
  EXPECT_TRUE(term.TerminalModesRestored());

  term.StartAgain();
  const std::string saved = RestoreAndSave(term);
  EXPECT_EQ(RecordMismatches(saved, wanted), "") << "the same 4000 bytes";
  EXPECT_EQ(term.Cursor(), std::make_pair(43, 13));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::Values(SIGHUP, SIGTERM, SIGSEGV),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

TEST(Recovery, AKillAfterASecondOfIdleLosesNothing) {
  TmuxSession term;
  ASSERT_NO_FATAL_FAILURE(StartWithAChangeKept(term));
  // Typed within the second after that write, so it waits; no further key comes.
  term.Type("bc");
  ASSERT_TRUE(WaitForKept(StateDirectory(term), "abc", 40, 13)) << "written while the editor waits for a key";
  term.Signal(SIGKILL);
  ASSERT_TRUE(term.WaitForExit().has_value());

  term.StartAgain();
  EXPECT_EQ(RecordMismatches(RestoreAndSave(term), Typed(Design(), "abc")), "");
}

TEST(Recovery, SavingOrQuittingLeavesNoFileAndNothingIsOfferedNextTime) {
  TmuxSession term;
  ASSERT_NO_FATAL_FAILURE(StartWithAChangeKept(term));
  term.Keys({"M-w"});
  ASSERT_TRUE(term.WaitForText("Save screen to which file? (ESC cancels)"));
  term.Keys({"Enter", "Enter"});
  ASSERT_TRUE(WaitUntil([&] { return RecoveryFiles(StateDirectory(term)).empty(); }, kPatience)) << "saved";
  term.Type("b");
  ASSERT_TRUE(WaitForKept(StateDirectory(term), "b", 41, 13));
  term.Keys({"M-q", "y"});
  ASSERT_TRUE(term.WaitForExit().has_value());
  EXPECT_TRUE(fs::is_empty(StateDirectory(term))) << "no recovery file and no lock";
}

// Two editors keep their work apart; a third offers only what an ended one left, in turn.
TEST(Recovery, TwoEditorsKeepTheirWorkApartAndEachIsOfferedInTurn) {
  TmuxSession first;
  TmuxSession second;
  TmuxSession third;
  const std::string state = first.Dir().File("state");
  for (TmuxSession* term : {&first, &second, &third}) {
    term->SetEnv("XDG_STATE_HOME", state);
    term->Dir().Write("design.vor", Design());
  }
  first.StartEditor({"design.vor", "1"});
  first.Type("one");
  ASSERT_TRUE(WaitForKept(state + "/vorlay", "one", 40, 13));
  second.StartEditor({"design.vor", "1"});
  second.Type("two");
  ASSERT_TRUE(WaitForKept(state + "/vorlay", "two", 40, 13));
  ASSERT_EQ(RecoveryFiles(state + "/vorlay").size(), 2u);

  // Both still run: the third starts as usual.
  third.StartEditor({"design.vor", "1"});
  EXPECT_EQ(third.Screen().find("Unsaved work"), std::string::npos);
  third.Keys({"M-q", "y"});
  ASSERT_TRUE(third.WaitForExit().has_value());

  first.Signal(SIGKILL);
  ASSERT_TRUE(first.WaitForExit().has_value());
  second.Signal(SIGHUP);
  ASSERT_TRUE(second.WaitForExit().has_value());
  third.StartAgain();
  // Newest first: the second editor's work; kept for later, then the first editor's.
  ASSERT_TRUE(third.WaitForText("Unsaved work of design.vor")) << third.Screen();
  EXPECT_NE(third.Row(13).find("two"), std::string::npos) << "the work under the panel\n" << third.Screen();
  third.Type("x");
  ASSERT_TRUE(WaitUntil([&] { return third.Row(13).find("one") != std::string::npos; }, kPatience)) << third.Screen();
  third.Type("r");
  EXPECT_TRUE(WaitUntil([&] { return ScreenMismatches(third.Cells(), Typed(Design(), "one")).empty(); }, kPatience))
      << ScreenMismatches(third.Cells(), Typed(Design(), "one"));
  bool twoKept = false;
  for (const RecoveryRecord& record : RecoveryFiles(state + "/vorlay")) {
    twoKept = twoKept || record.cells[CellOffset(40, 13)] == 't';
  }
  EXPECT_TRUE(twoKept) << "the second editor's work is still there for later";
}

}  // namespace
}  // namespace vorlay::e2e
