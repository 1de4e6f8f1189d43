// When the copy of unsaved work is written, what it holds, and when it goes: on a clock
// the test turns, over a recovery file in a private directory.
#include "core/recovery_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using namespace std::chrono_literals;

struct Kept {
  Kept() : slot(RecoverySlot::Open(dir.Path("state"))), keeper([this] { return now; }) {
    keeper.Attach(slot.get());
  }
  // The recovery file as a record, or nothing while there is none.
  std::optional<RecoveryRecord> File() const {
    const std::string bytes = dir.Read("state/" + slot->Id() + ".recovery");
    if (bytes == "<missing>") return std::nullopt;
    return DecodeRecovery(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())).record;
  }
  char FirstCell() const { return static_cast<char>(File()->cells[0]); }
  void Type(char ch) { Put(video, 1, 1, std::string(1, ch)); }
  void SafePoint(bool designShown = true) { keeper.SafePoint(video, designShown, "bbs.scr", 2); }

  TempDir dir;
  std::unique_ptr<RecoverySlot> slot;
  std::chrono::steady_clock::time_point now{100s};
  RecoveryKeeper keeper;
  Video video;
};

TEST(RecoveryKeeper, KeepsNothingBeforeTheEditorHasStarted) {
  Kept kept;
  kept.Type('a');
  kept.SafePoint();
  EXPECT_FALSE(kept.File());
  EXPECT_FALSE(kept.keeper.Unsaved());
}

TEST(RecoveryKeeper, WritesTheFirstChangeAtOnceAndLaterOnesAtMostOnceASecond) {
  Kept kept;
  kept.keeper.MarkSaved(kept.video);
  kept.SafePoint();
  EXPECT_FALSE(kept.File()) << "nothing unsaved, no file";
  kept.Type('a');
  kept.video.SetCursor(7, 9);
  kept.SafePoint();
  ASSERT_TRUE(kept.File());
  EXPECT_EQ(kept.FirstCell(), 'a');
  EXPECT_EQ(std::make_pair(kept.File()->cursorX, kept.File()->cursorY), std::make_pair(7, 9));
  EXPECT_EQ(kept.File()->fileName, "bbs.scr");
  EXPECT_EQ(kept.File()->screenNumber, 2);
  EXPECT_EQ(kept.keeper.MsUntilDue(), -1) << "nothing waits";

  kept.now += 300ms;
  kept.Type('b');
  kept.SafePoint();
  EXPECT_EQ(kept.FirstCell(), 'a') << "too soon after the last write";
  EXPECT_EQ(kept.keeper.MsUntilDue(), 700);
  kept.now += 699ms;
  kept.keeper.WriteIfDue();
  EXPECT_EQ(kept.FirstCell(), 'a');
  kept.now += 1ms;
  kept.keeper.WriteIfDue();
  EXPECT_EQ(kept.FirstCell(), 'b') << "written once the second is up, without a key";
  EXPECT_TRUE(kept.keeper.On());
}

// Between the writes of the file, the copy a signal handler writes is the design of the
// last safe point, whichever rows changed; a row written again with what it held changes
// nothing, and so makes no write wait.
TEST(RecoveryKeeper, BetweenWritesASignalWritesTheNewestDesign) {
  Kept kept;
  kept.keeper.MarkSaved(kept.video);
  kept.Type('a');
  kept.SafePoint();
  ASSERT_EQ(kept.FirstCell(), 'a');
  kept.now += 300ms;
  kept.Type('b');
  Put(kept.video, 80, 25, "z");
  Put(kept.video, 5, 12, "mid");
  kept.video.SetCursor(8, 12);
  kept.SafePoint();
  ASSERT_EQ(kept.FirstCell(), 'a') << "the write waits";
  Put(kept.video, 5, 12, "PANEL");  // over the design: not kept
  kept.SafePoint(false);
  kept.slot->Standby().WriteFromSignal();
  ASSERT_TRUE(kept.File());
  CellBytes wanted = kept.video.Bytes();
  for (int x = 5; x < 10; ++x) wanted[static_cast<std::size_t>(CellOffset(x, 12))] = static_cast<std::uint8_t>("mid  "[x - 5]);
  EXPECT_TRUE(kept.File()->cells == wanted);
  EXPECT_EQ(std::make_pair(kept.File()->cursorX, kept.File()->cursorY), std::make_pair(8, 12));

  kept.Type('b');  // what the cell held
  kept.now += 1s;
  kept.keeper.WriteIfDue();
  kept.SafePoint(false);
  EXPECT_EQ(kept.keeper.MsUntilDue(), -1) << "written, and nothing new since";
  Put(kept.video, 5, 12, "mid  ");  // the panel goes
  kept.SafePoint();
  EXPECT_EQ(kept.keeper.MsUntilDue(), -1) << "the rows were written, but hold what they held";
}

TEST(RecoveryKeeper, ThePanelsOverTheDesignAreNeverKept) {
  Kept kept;
  kept.keeper.MarkSaved(kept.video);
  kept.Type('a');
  kept.SafePoint();
  kept.now += 5s;
  kept.Type('P');  // a panel drawn over the design
  kept.SafePoint(false);
  kept.keeper.WriteIfDue();
  EXPECT_EQ(kept.FirstCell(), 'a');
}

TEST(RecoveryKeeper, TheFileGoesOnceNothingIsUnsavedAndTheLockWhenTheEditorIsLeft) {
  Kept kept;
  kept.keeper.MarkSaved(kept.video);
  kept.Type('a');
  kept.SafePoint();
  ASSERT_TRUE(kept.File());
  kept.Type(' ');  // back as it was saved (an undo, say)
  kept.SafePoint();
  EXPECT_FALSE(kept.File());
  kept.Type('b');
  kept.SafePoint();
  kept.keeper.MarkSaved(kept.video);  // a save
  kept.SafePoint();
  EXPECT_FALSE(kept.File());
  EXPECT_TRUE(kept.dir.Exists("state/" + kept.slot->Id() + ".lock"));

  kept.keeper.MarkNeverSaved();  // restored work is unsaved as it stands
  kept.now += 1s;
  kept.SafePoint();
  EXPECT_TRUE(kept.File());
  kept.keeper.Discard();
  EXPECT_EQ(kept.dir.Listing(), "state\n");
  EXPECT_TRUE(std::filesystem::is_empty(kept.dir.Path("state")));
}

TEST(RecoveryKeeper, AFailedWriteTurnsItOffUntilAWriteWorksAgain) {
  Kept kept;
  kept.keeper.MarkSaved(kept.video);
  std::filesystem::rename(kept.dir.Path("state"), kept.dir.Path("gone"));
  kept.Type('a');
  kept.SafePoint();
  EXPECT_FALSE(kept.keeper.On());
  EXPECT_EQ(kept.keeper.MsUntilDue(), 1000) << "tried again a second later";
  std::filesystem::rename(kept.dir.Path("gone"), kept.dir.Path("state"));
  kept.now += 1s;
  kept.keeper.WriteIfDue();
  EXPECT_TRUE(kept.keeper.On());
  EXPECT_EQ(kept.FirstCell(), 'a');
}

}  // namespace
}  // namespace vorlay::test
