// Alt-E and Alt-I driven by keys on a real editor in a private directory: the suggested
// name and the key that replaces it, what reaches the disk, what the screen shows after,
// and every refusal in the dialogs' style with the design, the cursor and the files as
// they were.
#include "app/interchange_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/interchange_files.h"
#include "formats/ansi_export.h"
#include "formats/formats.h"
#include "formats/xbin.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/sample_screens.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using Dialog = Key (*)(Editor&);
using formats::Format;
using formats::Record;

// The three screens differ in both character and attribute, so reading the wrong one shows in a
// comparison. The attributes 0x21, 0x32 and 0x43 have bit 7 clear.
const std::vector<Record> kTall = {FilledRecord('x', 0x21), FilledRecord('y', 0x32), FilledRecord('z', 0x43)};

// Turns a record into the same kind of byte string that ScreenBytes and dir.Read give, so the
// three can be compared with ==.
std::string AsBytes(const Record& record) { return std::string(record.begin(), record.end()); }

// An editor in a directory of its own, a design on the screen (rows 1-10, under the panel,
// so that their return shows) and the cursor away from the panel's fields.
struct Desk {
  // The defaults give the suggestion bbs-2.ans. Order matters: the directory is entered and filled
  // before the editor starts, and the screen and files are recorded last, once everything the
  // tests compare against is in place.
  explicit Desk(std::string fileName = "bbs.scr", std::int16_t screenNumber = 2) {
    dir.Enter();
    dir.Write("bbs.scr", Records(3));
    dir.Write("art.bin", Records(2));  // a screen file under a format's extension
    // Three screens in one file: an import may ask for 1 to 3, and 4 is the first number refused.
    dir.Write("tall.ans", formats::ExportAnsi(kTall, {}));
    formats::ExportOptions ice;
    ice.ice = true;
    // A picture of one screen, kTall[1], with the iCE flag set, which makes the import stop on a
    // remark.
    dir.Write("ice.xb", formats::ExportXBin(std::span(&kTall[1], 1), ice));
    // Six bytes that end inside the header, so the name and the first letters fit the format but
    // reading must fail.
    dir.Write("cut.xb", "XBIN\x1a\x50");
    dir.Write("mystery.dat", "\x01\x02 no format says this");
    rig.Start();
    // Each row has its own text and its own attribute, from 0x11 in row 1 to 0x1A in row 10, so a
    // row put back in the wrong place or colour is noticed.
    for (int y = 1; y <= 10; ++y) Put(rig.video, 1, y, "design row " + std::to_string(y), static_cast<std::uint8_t>(0x10 + y));
    rig.ed.state.fileName = std::move(fileName);
    rig.ed.state.screenNumber = screenNumber;
    // Row 12 lies below the panel's six rows, so a dialog that leaves the cursor in its own field
    // is caught.
    rig.console.PlaceCursor(10, 12);
    // The baseline for "nothing changed". A test that alters the screen after construction must
    // take its own copy.
    design = ScreenBytes(rig.video);
    files = Files();
  }

  // Queues the keys and runs one dialog. The result is true when the dialog closed and false when
  // the keys ran out while it still waited, in which case its panel is left on the screen to be
  // looked at.
  bool Run(Dialog dialog, std::string_view keys) {
    PushKeys(rig, keys);
    return rig.RunCommand(dialog);
  }

  // Names and contents joined in one string, so a file added, removed or altered makes it differ
  // from the one the constructor kept.
  std::string Files() const {
    std::string all = dir.Listing();
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) all += dir.Read(entry.path().filename().string());
    return all;
  }
  std::string Row(int y) const { return RowText(rig.video, y); }
  // The first image, which holds what a later Esc returns to. A refused dialog must leave the
  // design there, and an import must put the new screen there.
  std::string Undo() const { return AsBytes(rig.ed.state.images[0]->bytes); }

  // Declared before the rig, so it is destroyed after it: the editor is gone before its directory
  // is.
  TempDir dir;
  EditorRig rig;
  std::string design;
  std::string files;
};

// The bytes an export of this screen should have. The date and the name go into the options, so
// the name must be the one written to, and the screen must be no longer than a record, since the
// copy has no bound of its own.
std::string Expected(Format format, const std::string& screen, const std::string& name) {
  Record record{};
  std::copy(screen.begin(), screen.end(), record.begin());
  formats::ExportOptions options;
  options.date = TodayAsSauceDate();
  options.name = name;
  return formats::Export(format, std::span(&record, 1), options).bytes;
}

// A panel row: the text between the frame's side lines.
std::string PanelRow(const std::string& text) { return "║" + text + std::string(78 - text.size(), ' ') + "║"; }

// The extension dropped is the last one of the last path part: a.b.scr with 5 gives a.b-5.ans. The
// dot in dir.v/menu belongs to a directory and the one that starts .screens begins a name, so
// neither is cut.
TEST(ExportDialog, SuggestsTheScreenFileNameWithTheNumber) {
  const struct {
    std::string fileName;
    std::int16_t n;
    std::string suggested;
  } cases[] = {
      {"bbs.scr", 2, "bbs-2.ans"},       {"art/menu", 12, "art/menu-12.ans"}, {"dir.v/menu", 3, "dir.v/menu-3.ans"},
      {".screens", 1, ".screens-1.ans"}, {"a.b.scr", 5, "a.b-5.ans"},         {"", 1, "untitled-1.ans"},
  };
  for (const auto& c : cases) EXPECT_EQ(SuggestedExportName(c.fileName, c.n), c.suggested) << c.fileName;
}

TEST(ExportDialog, DrawsItsPanelWithTheSuggestion) {
  Desk desk;
  // With no keys the dialog draws itself and waits, so the panel can be read from the screen.
  EXPECT_FALSE(desk.Run(ExportScreenDialog, ""));
  EXPECT_EQ(desk.Row(2), PanelRow("Export the screen to which file? (ESC cancels)"));
  EXPECT_EQ(desk.Row(3), PanelRow("bbs-2.ans"));
  EXPECT_EQ(desk.Row(4), PanelRow("Formats by extension: .ans .utf8ans .bin .xb .png .html .txt .c"));
  EXPECT_EQ(AttrRegion(desk.rig.video, 1, 1, 80, 6), AttrBlock(80, 6, "0E"));
  // Column 2 of row 3 is the first character of the suggestion, just inside the frame.
  EXPECT_EQ(desk.rig.Cursor(), std::make_pair(2, 3));
}

// In the arrow case, four Rights move from the first b of bbs-2.ans to the 2, and typing 9
// overwrites it, giving bbs-9.ans. Without an arrow first, the character typed would have replaced
// the whole name.
TEST(ExportDialog, WritesTheScreenUnderTheNameTheFieldShows) {
  const struct {
    const char* label;
    std::string fileName;
    std::string keys;
    std::string written;
    Format format;
  } cases[] = {
      {"Enter keeps the suggestion", "bbs.scr", "Enter", "bbs-2.ans", Format::kAnsi},
      {"the first character typed replaces it whole", "bbs.scr", "'o.c' Enter", "o.c", Format::kCSource},
      {"an arrow first edits it in place", "bbs.scr", "Right*4 9 Enter", "bbs-9.ans", Format::kAnsi},
      {"the format follows the extension", "bbs.scr", "'pic.PNG' Enter", "pic.PNG", Format::kPng},
      {"untitled", "", "Enter", "untitled-1.ans", Format::kAnsi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Desk desk(c.fileName, c.fileName.empty() ? 1 : 2);
    EXPECT_TRUE(desk.Run(ExportScreenDialog, c.keys));
    // A finished export leaves no key behind, while a dialog left by Esc leaves key::kEsc here.
    EXPECT_EQ(desk.rig.exitKey, Key{});
    EXPECT_TRUE(desk.dir.Read(c.written) == Expected(c.format, desk.design, c.written));
    const std::string listing = desk.dir.Listing();
    // The listing has one line for each file: six from the desk and one new.
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 7) << "the six files and the export alone\n" << listing;
    EXPECT_EQ(ScreenBytes(desk.rig.video), desk.design);
    EXPECT_EQ(desk.rig.Cursor(), std::make_pair(10, 12));
    EXPECT_EQ(desk.rig.ed.state.fileName, c.fileName) << "an export leaves the current file alone";
  }
}

// The first script stops while the remark waits and the second dismisses it with x. The file is
// compared in both, so it must already be written when the remark appears.
TEST(ExportDialog, ShowsWhatANSICouldNotCarryAfterWriting) {
  for (const char* keys : {"Enter", "Enter x"}) {
    SCOPED_TRACE(keys);
    Desk desk;
    // Codes 7 and 27 are both in the remark's list, which makes its count 2. Row 20 is clear of
    // the panel.
    PutCell(desk.rig.video, 5, 20, 0x07, 0x07);
    PutCell(desk.rig.video, 6, 20, 0x1B, 0x07);
    // Taken again because desk.design was recorded before these two cells were put.
    const std::string design = ScreenBytes(desk.rig.video);
    const bool closed = desk.Run(ExportScreenDialog, keys);
    EXPECT_TRUE(desk.dir.Read("bbs-2.ans") == Expected(Format::kAnsi, design, "bbs-2.ans"));
    if (closed) {
      EXPECT_EQ(ScreenBytes(desk.rig.video), design);
      continue;
    }
    EXPECT_EQ(desk.Row(4), PanelRow("2 cells hold codes ANSI lacks (0 7 8 9 10 13 26 27): written as look-alikes"));
    EXPECT_EQ(desk.Row(5), PanelRow("Written - press any key."));
  }
}

// A refusal while its message waits, then after a key: the design, the cursor and the files
// as they were.
struct Refusal {
  const char* label;
  Dialog dialog;
  // The keys up to the message and no further; ExpectRefused adds the one that dismisses it.
  std::string keys;
  std::string message;
  // Two hex digits, the attribute expected on each cell of the message: 0E for a refusal, 8C for a
  // disk error.
  std::string attr;
  // The screen file being edited. A case sets it when the refusal depends on it, as with art.bin.
  std::string fileName = "bbs.scr";
};

// Runs the case on two desks: one whose keys end at the message, to read it, and a fresh one with
// a further key, to see what is left once the dialog has closed.
void ExpectRefused(const Refusal& c) {
  SCOPED_TRACE(c.label);
  Desk waiting(c.fileName);
  EXPECT_FALSE(waiting.Run(c.dialog, c.keys));
  EXPECT_EQ(waiting.Row(5), PanelRow(c.message));
  // The text starts in column 2, so its last column is 1 plus its length: a message of 31
  // characters covers columns 2 to 32.
  EXPECT_EQ(AttrRegion(waiting.rig.video, 2, 5, 1 + static_cast<int>(c.message.size()), 5),
            Repeat(c.attr, static_cast<int>(c.message.size())) + "\n");
  Desk after(c.fileName);
  EXPECT_TRUE(after.Run(c.dialog, c.keys + " x"));
  EXPECT_EQ(ScreenBytes(after.rig.video), after.design);
  // The image must hold the design too, or a later Esc would bring back something else.
  EXPECT_EQ(after.Undo(), after.design);
  EXPECT_EQ(after.rig.Cursor(), std::make_pair(10, 12));
  EXPECT_TRUE(after.Files() == after.files);
}

// The name ./art.bin must be refused although the editor holds it as art.bin, so comparing the two
// spellings as text would not be enough.
TEST(ExportDialog, RefusesInTheDialogsStyleAndWritesNothing) {
  const Refusal cases[] = {
      {"an extension of no format", ExportScreenDialog, "'x.doc' Enter",
       "No format has that extension: use one of those above - press any key.", "0E"},
      {"the screen file being edited", ExportScreenDialog, "'./art.bin' Enter",
       "That is the screen file being edited - press any key.", "0E", "art.bin"},
      {"a directory that is not there", ExportScreenDialog, "'no/x.ans' Enter", "Disk write error - press any key",
       "8C"},
  };
  for (const Refusal& c : cases) ExpectRefused(c);
}

// The dialog asks twice, for the file and then for the screen number. Enter alone at the second
// question takes screen 1, and 3 takes kTall[2], since screens count from 1.
TEST(ImportDialog, PutsTheScreenAskedForOnTheScreenAndKeepsIt) {
  const struct {
    const char* label;
    std::string keys;
    const Record& screen;
  } cases[] = {
      {"the first screen unless asked", "'tall.ans' Enter Enter", kTall[0]},
      {"the screen asked for", "'tall.ans' Enter 3 Enter", kTall[2]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Desk desk;
    EXPECT_TRUE(desk.Run(ImportScreenDialog, c.keys));
    EXPECT_EQ(desk.rig.exitKey, Key{});
    EXPECT_TRUE(ScreenBytes(desk.rig.video) == AsBytes(c.screen));
    EXPECT_TRUE(desk.Undo() == AsBytes(c.screen)) << "the screen read is what a later Esc returns to";
    EXPECT_EQ(desk.rig.Cursor(), std::make_pair(10, 12));
    EXPECT_EQ(desk.rig.ed.state.fileName, "bbs.scr");
    EXPECT_EQ(desk.rig.ed.state.screenNumber, 2);
    // An import only reads: the directory must be the same afterwards.
    EXPECT_TRUE(desk.Files() == desk.files);
  }
}

// The remark waits for a key after the import, so one desk stops there to read it and the other
// goes on with x to see the screen that was read.
TEST(ImportDialog, SaysWhatTheScreenCouldNotKeep) {
  Desk waiting;
  EXPECT_FALSE(waiting.Run(ImportScreenDialog, "'ice.xb' Enter Enter"));
  EXPECT_EQ(waiting.Row(4), PanelRow("File uses iCE colours: attribute bit 7 is a bright background"));
  EXPECT_EQ(waiting.Row(5), PanelRow("Imported - press any key."));
  Desk after;
  EXPECT_TRUE(after.Run(ImportScreenDialog, "'ice.xb' Enter Enter x"));
  EXPECT_TRUE(ScreenBytes(after.rig.video) == AsBytes(kTall[1]));
  EXPECT_EQ(after.rig.Cursor(), std::make_pair(10, 12));
}

// What bit 7 shows travels with the file and changes no byte: an import whose header says
// iCE colours shows them, one that says blink shows blink, one that says nothing leaves it;
// an export says what the screen shows.
TEST(ImportDialog, ShowsBit7AsTheFileSaysAndKeepsTheBytes) {
  formats::ExportOptions blink;
  blink.ice = false;
  const struct {
    const char* label;
    std::string file;
    std::string bytes;
    // In the first two cases the values differ, so the change can only come from the file. In the
    // third both are true, so an import that reset the flag would fail.
    bool iceBefore, iceAfter;
    std::string afterImport = "";  // the key that dismisses a remark
  } cases[] = {
      {"XBin's header says iCE colours", "ice.xb", "", false, true, " x"},
      {"a SAUCE without the flag says blink", "blink.ans", formats::ExportAnsi(std::span(&kTall[1], 1), blink),
       true, false},
      {"a BIN file says nothing", "plain.bin", AsBytes(kTall[1]), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Desk desk;
    // No bytes means the desk's own file of that name is used.
    if (!c.bytes.empty()) desk.dir.Write(c.file, c.bytes);
    desk.rig.video.SetIceColours(c.iceBefore);
    EXPECT_TRUE(desk.Run(ImportScreenDialog, "'" + c.file + "' Enter Enter" + c.afterImport));
    EXPECT_EQ(desk.rig.video.IceColours(), c.iceAfter);
    EXPECT_TRUE(ScreenBytes(desk.rig.video) == AsBytes(kTall[1])) << "the cells as the file has them";
    // A second command on the same editor, so the export works from the screen and the flag the
    // import left.
    EXPECT_TRUE(desk.Run(ExportScreenDialog, "'out.xb' Enter"));
    formats::ExportOptions shown;
    shown.ice = c.iceAfter;
    shown.date = TodayAsSauceDate();
    shown.name = "out.xb";
    EXPECT_TRUE(desk.dir.Read("out.xb") == formats::Export(Format::kXBin, std::span(&kTall[1], 1), shown).bytes)
        << "the export says what the screen shows, over the same cells";
  }
}

TEST(ImportDialog, RefusesInTheDialogsStyleAndChangesNothing) {
  const Refusal cases[] = {
      {"a screen past the picture's", ImportScreenDialog, "'tall.ans' Enter 4 Enter",
       "Screen number too large: File has 3 screen(s) - press any key.", "0E"},
      {"screen 0", ImportScreenDialog, "'tall.ans' Enter 0 Enter",
       "Screen number too small: Screens are numbered from 1 - press any key.", "0E"},
      {"a missing file", ImportScreenDialog, "'none.ans' Enter Enter", "Disk read error - press any key", "8C"},
      {"a directory", ImportScreenDialog, "'.' Enter Enter", "Disk read error - press any key", "8C"},
      {"a broken file", ImportScreenDialog, "'cut.xb' Enter Enter", "File is cut short in its XBin header - press any key.",
       "0E"},
      {"a file of no known format", ImportScreenDialog, "'mystery.dat' Enter Enter",
       "File is in no known format (.ans .utf8ans .bin .xb .txt) - press any key.", "0E"},
  };
  for (const Refusal& c : cases) ExpectRefused(c);
  // Esc at each of the two questions. The dialog closes at once without a message, and the editor
  // is left as it was.
  for (const char* keys : {"'tall.ans' Esc", "'tall.ans' Enter 2 Esc"}) {
    Desk desk;
    EXPECT_TRUE(desk.Run(ImportScreenDialog, keys)) << keys;
    EXPECT_EQ(desk.rig.exitKey, key::kEsc) << keys;
    EXPECT_EQ(ScreenBytes(desk.rig.video), desk.design) << keys;
    EXPECT_EQ(desk.rig.Cursor(), std::make_pair(10, 12)) << keys;
  }
}

// Both dialogs through the edit loop: the export writes the design before the import replaces it,
// and Q then shows that typing is back in the loop.
TEST(InterchangeDialogs, AreAltEAndAltIOfTheEditLoop) {
  Desk desk;
  PushKeys(desk.rig, "AltE Enter AltI 'tall.ans' Enter 2 Enter 'Q'");
  desk.rig.Run();
  EXPECT_TRUE(desk.dir.Read("bbs-2.ans") == Expected(Format::kAnsi, desk.design, "bbs-2.ans"));
  std::string shown = AsBytes(kTall[1]);
  // Only the character byte changes: the cell is expected to keep the attribute of the imported
  // screen.
  shown[CellOffset(10, 12)] = 'Q';  // typing goes on where the cursor was, over the screen read
  EXPECT_TRUE(ScreenBytes(desk.rig.video) == shown);
}

}  // namespace
}  // namespace vorlay::test
