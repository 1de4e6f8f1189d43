// The recovery panel at start-up, driven by keys: it comes before anything else, R puts
// the work back as an unsaved change of its origin (and nothing else follows), D discards
// it, any other key keeps it for later, several are offered in turn, and a file that
// cannot be used is named with its reason and left alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "screen/strings.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// Four records of 4000 bytes. The last one, at offset 12000, is what the tests below expect as the
// opening screen.
const std::string kHelpFile = Record('1', 0x1F) + Record('2', 0x2F) + Record('3', 0x3F) + Record('4', 0x4F);
const std::string kReadTitle = "Read screen from which file? (ESC cancels)";

// An editor in a directory of its own with the help file and T.SCR (three records), its
// recovery files in state/.
struct Restart {
  explicit Restart(std::vector<std::string> params = {}) : rig(std::move(params)) {
    // The tests name T.SCR without a path, so its directory has to be the current one before the
    // editor runs.
    dir.Enter();
    dir.Write("Help16.Vor", kHelpFile);
    dir.Write("T.SCR", Records(3));
    std::filesystem::create_directory(dir.Path("state"));
  }
  // What an ended Vorlay leaves: the screen all `ch` in attribute 1Eh.
  void Left(const std::string& id, char ch, std::string fileName, std::int16_t n, std::int64_t keptAt) {
    // The record goes through the real encoder, so the editor decodes it as it would a file of its
    // own. The id becomes the file name, and keptAt decides the order in which several are
    // offered.
    RecoveryRecord record;
    const std::string cells = Record(ch, 0x1E);
    std::copy(cells.begin(), cells.end(), record.cells.begin());
    record.cursorX = 5;
    record.cursorY = 6;
    record.fileName = std::move(fileName);
    record.screenNumber = n;
    record.keptAt = keptAt;
    record.processId = 777;
    const std::vector<std::uint8_t> bytes = EncodeRecovery(record);
    dir.Write("state/" + id + ".recovery", std::string(bytes.begin(), bytes.end()));
  }
  // The slot has to be attached and the keys queued before the editor starts, since the offer is
  // made at once. False means that the keys ran out while the editor was still waiting for one, so
  // the screen can be examined as it stood at that moment.
  bool RunMain(std::string_view keys) {
    slot = RecoverySlot::Open(dir.Path("state"));
    rig.ed.recovery.Attach(slot.get());
    PushKeys(rig, keys);
    return rig.RunMain();
  }
  bool Kept(const std::string& id) const { return dir.Exists("state/" + id + ".recovery"); }
  std::string Row(int y) const { return RowText(rig.video, y); }

  TempDir dir;
  EditorRig rig;
  std::unique_ptr<RecoverySlot> slot;
};

TEST(RecoveryOffer, ShowsTheWorkAndWhereItCameFromBeforeTheOpeningScreen) {
  Restart restart;
  restart.Left("9-1", 'w', "T.SCR", 2, 0);
  EXPECT_FALSE(restart.RunMain(""));
  EXPECT_TRUE(restart.Row(2).starts_with("║Unsaved work of T.SCR, screen 2, kept ")) << restart.Row(2);
  // The text takes 39 of the 78 columns between the side lines, so 39 blanks fill the row.
  EXPECT_EQ(restart.Row(3), "║by Vorlay process 777, which has ended." + std::string(39, ' ') + "║");
  EXPECT_EQ(restart.Row(4), "║   R - Restore it     D - Discard it     Any other key - Keep it for later    ║");
  EXPECT_EQ(restart.Row(6), std::string(80, 'w')) << "the work itself below the panel";
}

TEST(RecoveryOffer, RRestoresTheWorkAsAnUnsavedChangeOfItsOrigin) {
  for (const bool named : {false, true}) {
    // Run once without parameters and once with T.SCR and screen 1 on the command line: the
    // restored screen 2 must win over the screen asked for.
    Restart restart(named ? std::vector<std::string>{"T.SCR", "1"} : std::vector<std::string>{});
    restart.Left("9-1", 'w', "T.SCR", 2, 0);
    EXPECT_FALSE(restart.RunMain("r")) << "waiting in the edit loop: no opening screen, no read dialog";
    EXPECT_TRUE(ScreenBytes(restart.rig.video) == Record('w', 0x1E));
    EXPECT_EQ(restart.rig.Cursor(), std::make_pair(5, 6));
    const EditorState& st = restart.rig.ed.state;
    EXPECT_EQ(st.fileName, "T.SCR");
    EXPECT_EQ(st.screenNumber, 2);
    // Left stores no count in its record; the 3 agrees with the three records of T.SCR in the
    // directory.
    EXPECT_EQ(st.screenCount, 3);
    EXPECT_EQ(st.currentAttr, 0x1E);
    EXPECT_TRUE(restart.rig.ed.recovery.Unsaved());
    EXPECT_FALSE(restart.Kept("9-1")) << "the old file went";
    // The restored work is still unsaved, so it has to stay on disk, now under the id of the
    // running process.
    EXPECT_TRUE(restart.Kept(restart.slot->Id())) << "once this process had its own copy";
    EXPECT_TRUE(restart.dir.Read("T.SCR") == Records(3)) << "no screen file is written";
  }
}

TEST(RecoveryOffer, DDiscardsAndAnyOtherKeyKeepsForLater) {
  struct Case {
    const char* key;
    bool kept;
  };
  for (const Case& c : {Case{"d", false}, Case{"D", false}, Case{"x", true}, Case{"Esc", true}, Case{"F1", true}}) {
    Restart restart;
    restart.Left("9-1", 'w', "", 1, 0);
    // The first key answers the offer. The x after it closes the opening screen, which brings up
    // the read dialog.
    EXPECT_FALSE(restart.RunMain(std::string(c.key) + " x")) << c.key;
    // The side line takes three bytes in UTF-8, so the title starts at byte 3 of the row.
    EXPECT_EQ(restart.Row(2).substr(3, kReadTitle.size()), kReadTitle) << c.key << ": start-up as usual";
    EXPECT_EQ(restart.Kept("9-1"), c.kept) << c.key;
    EXPECT_EQ(restart.rig.ed.state.fileName, "") << c.key;
  }
}

TEST(RecoveryOffer, SeveralAreOfferedInTurnNewestFirst) {
  Restart restart;
  restart.Left("8-1", 'o', "", 1, 1000);
  restart.Left("9-1", 'n', "", 1, 2000);
  // The x keeps 9-1, the newer with keptAt 2000, and the r then answers the offer of 8-1.
  EXPECT_FALSE(restart.RunMain("x r"));
  EXPECT_TRUE(ScreenBytes(restart.rig.video) == Record('o', 0x1E)) << "the older one, after the newer was kept";
  EXPECT_TRUE(restart.Kept("9-1"));
  EXPECT_FALSE(restart.Kept("8-1"));
}

TEST(RecoveryOffer, AFileThatCannotBeUsedIsNamedAndLeftWhereItIs) {
  Restart waiting;
  waiting.dir.Write("state/9-1.recovery", "VORLAYRC\x07");
  EXPECT_FALSE(waiting.RunMain(""));
  EXPECT_EQ(waiting.Row(2), "║A recovery file cannot be used: 9-1.recovery" + std::string(34, ' ') + "║");
  // The path of the temporary directory varies, so only the start of the row is compared.
  EXPECT_TRUE(waiting.Row(3).starts_with("║it is not a recovery file. It is left in " + waiting.dir.Path("state")))
      << waiting.Row(3);
  EXPECT_EQ(waiting.Row(4), "║" + CentreStr("Any key goes on", 78, ' ') + "║");

  // A second start with the same file, as the first one was left waiting at the panel. Here r only
  // counts as any key.
  Restart after;
  after.dir.Write("state/9-1.recovery", "VORLAYRC\x07");
  EXPECT_FALSE(after.RunMain("r"));
  EXPECT_TRUE(ScreenBytes(after.rig.video) == kHelpFile.substr(12000)) << "R restores nothing: the opening screen";
  EXPECT_TRUE(after.Kept("9-1"));
}

TEST(RecoveryOffer, WithoutARecoveryFileThereIsNothingToOffer) {
  Restart restart;
  restart.Left("9-1", 'w', "", 1, 0);
  // Goes past Restart::RunMain on purpose: that would open the slot and attach it.
  PushKeys(restart.rig, "x");
  EXPECT_FALSE(restart.rig.RunMain()) << "no slot attached: recovery is off";
  EXPECT_TRUE(ScreenBytes(restart.rig.video) != Record('w', 0x1E));
  EXPECT_TRUE(restart.Kept("9-1"));
}

}  // namespace
}  // namespace vorlay::test
