// Which recovery files wait for the user: those whose process has ended (nobody holds
// their lock), newest first, the unusable ones last; a file being offered by one Vorlay
// is not offered by another; and where the directory is.
#include "files/recovery_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// A recovery file as an ended process leaves it, with its lock file (nobody holds it).
void LeaveRecovery(const TempDir& dir, const std::string& id, std::int64_t keptAt, char firstCell) {
  RecoveryRecord record;
  record.cells[0] = static_cast<std::uint8_t>(firstCell);
  record.keptAt = keptAt;
  const std::vector<std::uint8_t> bytes = EncodeRecovery(record);
  dir.Write(id + ".recovery", std::string(bytes.begin(), bytes.end()));
  dir.Write(id + ".lock", "");
}

std::string Found(const std::vector<LeftRecovery>& found) {
  std::string out;
  for (const LeftRecovery& left : found) {
    out += std::filesystem::path(left.path).filename().string() + " " +
           (left.contents.record ? std::string(1, static_cast<char>(left.contents.record->cells[0]))
                                 : left.contents.problem) +
           "\n";
  }
  return out;
}

TEST(RecoveryStore, FindsTheFilesOfEndedProcessesNewestFirstAndTheUnusableLast) {
  TempDir dir;
  LeaveRecovery(dir, "11-1", 1000, 'o');
  LeaveRecovery(dir, "12-1", 3000, 'n');
  dir.Write("13-1.recovery", "rubbish");
  LeaveRecovery(dir, "14-1", 2000, 'm');
  std::filesystem::remove(dir.Path("14-1.lock"));  // a lock file that went missing
  LeaveRecovery(dir, "140-1", 2000, 'p');          // as old as 14-1: after it, as their ids go
  dir.Write("10-1.recovery", "rubbish");
  dir.Write("15-1.lock", "");                     // ended with nothing unsaved
  dir.Write("11-1.recovery.tmp", "half");          // a write its process did not finish
  // A Vorlay that still runs holds its lock.
  std::optional<ProcessLock> running = ProcessLock::Take(dir.Path("16-1.lock"));
  LeaveRecovery(dir, "16-1", 9000, 'r');
  const std::vector<LeftRecovery> found = FindLeftRecoveries(dir.Path(""));
  EXPECT_EQ(Found(found),
            "12-1.recovery n\n14-1.recovery m\n140-1.recovery p\n11-1.recovery o\n"
            "10-1.recovery it is not a recovery file\n13-1.recovery it is not a recovery file\n");
  EXPECT_FALSE(dir.Exists("15-1.lock"));
  EXPECT_FALSE(dir.Exists("11-1.recovery.tmp"));
  EXPECT_TRUE(dir.Exists("16-1.recovery"));
}

TEST(RecoveryStore, AFileOnOfferIsNotOfferedByAnotherAndComesBackWhenKept) {
  TempDir dir;
  LeaveRecovery(dir, "21-1", 1000, 'a');
  {
    std::vector<LeftRecovery> first = FindLeftRecoveries(dir.Path(""));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Found(FindLeftRecoveries(dir.Path(""))), "") << "claimed by the first";
  }
  std::vector<LeftRecovery> again = FindLeftRecoveries(dir.Path(""));
  ASSERT_EQ(Found(again), "21-1.recovery a\n") << "kept for later";
  again[0].Discard();
  EXPECT_EQ(dir.Listing(), "");
}

TEST(RecoveryStore, ASlotIsItsProcesssOwnAndGoesWhenDiscarded) {
  TempDir dir;
  const std::unique_ptr<RecoverySlot> slot = RecoverySlot::Open(dir.Path("a/b/vorlay"));
  ASSERT_TRUE(slot);
  EXPECT_EQ(std::filesystem::status(dir.Path("a/b/vorlay")).permissions(), std::filesystem::perms::owner_all);
  RecoveryRecord record;
  slot->Keep(record);
  EXPECT_EQ(slot->Write(), dos::kOk);
  EXPECT_EQ(Found(FindLeftRecoveries(dir.Path("a/b/vorlay"))), "") << "its process still runs";
  slot->Discard();
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path("a/b/vorlay")));

  dir.Write("plain", "");
  EXPECT_FALSE(RecoverySlot::Open(dir.Path("plain/vorlay"))) << "no directory can be made there";
  EXPECT_FALSE(RecoverySlot::Open(""));
}

// The slot is told only which rows changed since the last record it kept, and its two
// buffers take turns: every write, the program's or a signal handler's, is still the
// whole record with its check.
TEST(RecoveryStore, ASlotToldTheChangedRowsWritesTheWholeRecord) {
  TempDir dir;
  const std::unique_ptr<RecoverySlot> slot = RecoverySlot::Open(dir.Path("state"));
  ASSERT_TRUE(slot);
  struct Step {
    int row;  // 1-25: the row whose first cell changes; 0: none
    const char* fileName;
    int cursorX;
  };
  const Step steps[] = {{1, "", 1}, {2, "", 2}, {25, "", 3}, {0, "", 4}, {2, "bbs.scr", 5},
                        {13, "bbs.scr", 6}, {0, "a/much/longer/name.scr", 7}, {13, "", 8}};
  RecoveryRecord record;
  for (std::size_t i = 0; i < record.cells.size(); ++i) record.cells[i] = static_cast<std::uint8_t>(i * 7 + 1);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    CellRows changed;
    if (step.row > 0) {
      record.cells[static_cast<std::size_t>(CellOffset(1, step.row))] = static_cast<std::uint8_t>('a' + i);
      changed.set(static_cast<std::size_t>(step.row - 1));
    }
    record.fileName = step.fileName;
    record.cursorX = step.cursorX;
    record.keptAt = static_cast<std::int64_t>(1000 + i);
    slot->Keep(record, changed);
    if (i % 2 == 0) {
      ASSERT_EQ(slot->Write(), dos::kOk);
    } else {
      slot->Standby().WriteFromSignal();
    }
    const std::vector<std::uint8_t> whole = EncodeRecovery(record);
    EXPECT_EQ(dir.Read("state/" + slot->Id() + ".recovery"), std::string(whole.begin(), whole.end()))
        << "step " << i;
  }
}

TEST(RecoveryStore, TheDirectoryFollowsXdgStateHomeElseHome) {
  struct Case {
    const char* state;  // nullptr: unset
    const char* home;
    std::string directory;
  };
  const Case cases[] = {
      {"/s", "/h", "/s/vorlay"},
      {"relative", "/h", "/h/.local/state/vorlay"},  // a relative one is to be ignored
      {"", "/h", "/h/.local/state/vorlay"},
      {nullptr, "/h", "/h/.local/state/vorlay"},
      {nullptr, nullptr, ""},
  };
  const std::string savedState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.state ? setenv("XDG_STATE_HOME", c.state, 1) : unsetenv("XDG_STATE_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(RecoveryDirectory(), c.directory) << (c.state ? c.state : "(unset)");
  }
  savedState.empty() ? unsetenv("XDG_STATE_HOME") : setenv("XDG_STATE_HOME", savedState.c_str(), 1);
  savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace vorlay::test
