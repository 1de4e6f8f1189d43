// The save and read dialogs driven by keys on a real editor in a private directory:
// what the panel shows, how the fields are read back, and that every refusal and
// failure gives the design back with the state and the files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/screen_dialogs.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using Dialog = Key (*)(Editor&);

// Where the editing cursor stands when a dialog opens; every way out puts it back here.
constexpr std::pair<int, int> kCursorAtOpen{33, 17};

// An editor in a directory of its own with a design on the screen: rows 1-10, which the
// panel covers, are written so that their restoration shows.
struct Scene {
  // The order matters: the files exist before the editor starts, and the two snapshots come last,
  // after the rows, the state and the cursor are set. Taken earlier, they would differ from what a
  // dialog has to give back.
  explicit Scene(const std::map<std::string, std::string>& files = {}, std::string fileName = "",
                 std::int16_t screenNumber = 1) {
    dir.Enter();
    for (const auto& [name, bytes] : files) dir.Write(name, bytes);
    rig.Start();
    for (int y = 1; y <= 10; ++y) {
      // Text and attribute both change from row to row (row 3 has 13h, row 10 has 1Ah), so a row
      // restored in the wrong place or without its colours shows up.
      Put(rig.video, 1, y, "design row " + std::to_string(y) + " " + std::string(60, '*'),
          static_cast<std::uint8_t>(0x10 + y));
    }
    EditorState& st = rig.ed.state;
    st.fileName = std::move(fileName);
    st.screenNumber = screenNumber;
    if (!st.fileName.empty()) {
      // The size comes from the files given to the constructor; a current file not among them
      // counts as empty. The division drops a partial record: 10000 bytes are 2 screens.
      st.fileSize = static_cast<std::int32_t>(files.count(st.fileName) ? files.at(st.fileName).size() : 0);
      st.screenCount = st.fileSize / 4000;
    }
    rig.console.PlaceCursor(kCursorAtOpen.first, kCursorAtOpen.second);
    design = ScreenBytes(rig.video);
    before = Kept();
  }

  // Queues the keys, then runs the dialog on them. True means that the dialog ended; false means
  // that it was still waiting when the keys ran out, which leaves its panel on the screen for the
  // checks.
  bool Run(Dialog dialog, std::string_view keys) {
    PushKeys(rig, keys);
    return rig.RunCommand(dialog);
  }

  // The state a failure must leave alone, and the whole directory.
  std::string Kept() const {
    const EditorState& st = rig.ed.state;
    // The listing gives only names, so the contents of the regular files are added below;
    // otherwise a file overwritten under its own name would pass as unchanged.
    std::string out = "fileName=" + st.fileName + " screenNumber=" + std::to_string(st.screenNumber) +
                      " fileSize=" + std::to_string(st.fileSize) +
                      " screenCount=" + std::to_string(st.screenCount) + "\n" + dir.Listing();
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) {
      if (entry.is_regular_file()) out += dir.Read(entry.path().filename().string());
    }
    return out;
  }

  std::string Screen() const { return ScreenBytes(rig.video); }
  // Row 5 inside the frame, trailing blanks removed.
  std::string Message() const {
    // TextRegion ends the row with a line break, so that has to go along with the blanks.
    std::string text = TextRegion(rig.video, 2, 5, 79, 5);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
  }

  TempDir dir;
  EditorRig rig;
  std::string design;
  std::string before;
};

// One row of the panel's interior between its double side lines.
std::string PanelRow(const std::string& text) {
  // Pads by bytes, so the text has to be ASCII and at most 78 long; a longer one would wrap the
  // unsigned difference. SCREENS.SCR has 11 characters and gets 67 blanks.
  return "║" + text + std::string(78 - text.size(), ' ') + "║\n";
}

TEST(FileDialogs, DrawTheirPanelOverTheCurrentValues) {
  struct Case {
    const char* label;
    Dialog dialog;
    std::string title;
    std::string numberRow;
  };
  // The number field is five wide and follows one blank after the colon, so a 3 stands behind five
  // blanks.
  const Case cases[] = {
      {"save", SaveScreenDialog, "Save screen to which file? (ESC cancels)", "Save as screen number:     3"},
      {"read", ReadScreenDialog, "Read screen from which file? (ESC cancels)", "Screen number:     3"},
  };
  for (const Case& c : cases) {
    Scene scene({}, "SCREENS.SCR", 3);
    const std::string designBelow = TextRegion(scene.rig.video, 1, 7, 80, 25);
    // Without any keys the dialog stops at its first field, with the panel complete and nothing
    // typed yet.
    EXPECT_FALSE(scene.Run(c.dialog, "")) << c.label;
    EXPECT_EQ(TextRegion(scene.rig.video, 1, 1, 80, 6),
              "╓" + Repeat("─", 78) + "╖\n" + PanelRow(c.title) + PanelRow("SCREENS.SCR") +
                  PanelRow(c.numberRow) + PanelRow("") + "╙" + Repeat("─", 78) + "╜\n")
        << c.label;
    EXPECT_EQ(AttrRegion(scene.rig.video, 1, 1, 80, 6), AttrBlock(80, 6, "0E")) << c.label;
    EXPECT_EQ(TextRegion(scene.rig.video, 1, 7, 80, 25), designBelow) << c.label;
    EXPECT_EQ(scene.rig.Cursor(), std::make_pair(2, 3)) << c.label << ": editing the name";
  }
}

TEST(FileDialogs, ShowALongCurrentNameClippedAndStillUseItWhole) {
  // The name has 94 characters, of which the field shows 65. Saving with two Enters must still use
  // all 94, so the name cannot simply be read back from the screen.
  const std::string name = std::string(90, 'L') + ".SCR";
  Scene waiting({}, name, 1);
  EXPECT_FALSE(waiting.Run(SaveScreenDialog, ""));
  EXPECT_EQ(TextRegion(waiting.rig.video, 1, 3, 80, 3), "║" + std::string(65, 'L') + std::string(13, ' ') + "║\n");

  Scene saved({}, name, 1);
  EXPECT_TRUE(saved.Run(SaveScreenDialog, "Enter Enter"));
  EXPECT_EQ(saved.rig.ed.state.fileName, name);
  EXPECT_TRUE(saved.dir.Read(name) == saved.design);
}

TEST(FileDialogs, TakeTheNameAsTheScreenShowsIt) {
  struct Case {
    const char* label;
    std::string keys;
    std::string used;
  };
  // Typing overwrites and does not insert: AB covers the first two letters of SCREENS.SCR and the
  // rest stays part of the name. To get X.SC, its four characters and seven blanks must cover all
  // eleven positions.
  const Case cases[] = {
      {"typed over the start of a longer name", "'AB'", "ABREENS.SCR"},
      {"nothing typed keeps the name", "", "SCREENS.SCR"},
      {"only erasing keeps the name", "Backspace*2", "SCREENS.SCR"},
      {"lower case stays lower case", "'ab'", "abREENS.SCR"},
      {"a shorter name needs the rest erased", "'X.SC' Space*7", "X.SC"},
  };
  for (const Case& c : cases) {
    Scene scene({}, "SCREENS.SCR", 1);
    ASSERT_TRUE(scene.Run(SaveScreenDialog, c.keys + " Enter Enter")) << c.label;
    EXPECT_EQ(scene.rig.ed.state.fileName, c.used) << c.label;
    // The listing must hold this one name, so a leftover working file or a second spelling of the
    // name would fail here.
    EXPECT_EQ(scene.dir.Listing(), c.used + "\n") << c.label;
    EXPECT_TRUE(scene.dir.Read(c.used) == scene.design) << c.label << ": the design, no panel";
    EXPECT_EQ(scene.Screen(), scene.design) << c.label;
  }
}

// The screen holds code page 437 and the file system UTF-8: names pass through the same
// table as the terminal's glyphs, and what the code page cannot show is kept whole.
TEST(FileDialogs, PassNamesBetweenTheScreenAndTheFileSystemThroughTheCodePage) {
  struct Case {
    const char* label;
    std::string current;  // the current file's name
    std::string typed;    // codes typed over the name field
    std::string field;    // what the field shows, as glyphs
    std::string used;
  };
  // A ? in the field can stand for a character that cannot be shown or for itself. In x€y.scr the
  // untouched ? still means the euro sign, but once a ? is typed over it, the name is really
  // x?y.scr. Codes 82h and 81h are é and ü in code page 437.
  const Case cases[] = {
      {"typed accents make a UTF-8 name", "", "n\x82 \x81.scr", "né ü.scr", "né ü.scr"},
      {"a UTF-8 name is shown as its glyphs and kept", "café.scr", "", "café.scr", "café.scr"},
      {"a character the code page lacks is shown as ? and kept", "x€y.scr", "", "x?y.scr", "x€y.scr"},
      {"so is a byte that is not UTF-8, past a character typed over another", "bad\xff.scr", "B",
       "Bad?.scr", "Bad\xff.scr"},
      {"a ? typed over one stands for itself", "x€y.scr", "x?", "x?y.scr", "x?y.scr"},
  };
  for (const Case& c : cases) {
    Scene shown({}, c.current, 1);
    // The codes go in as raw keys ahead of the script, so they reach the name field before the two
    // Enters of the second scene.
    shown.rig.Keys(c.typed);
    EXPECT_FALSE(shown.Run(SaveScreenDialog, "")) << c.label;
    // The width is counted in code page bytes, one for each column. The name né ü.scr fills 8
    // columns though it takes 10 bytes in UTF-8, so 70 blanks follow.
    EXPECT_EQ(TextRegion(shown.rig.video, 2, 3, 79, 3), c.field + std::string(78 - Cp437(c.field).size(), ' ') + "\n")
        << c.label;

    Scene saved({}, c.current, 1);
    saved.rig.Keys(c.typed);
    ASSERT_TRUE(saved.Run(SaveScreenDialog, "Enter Enter")) << c.label;
    EXPECT_EQ(saved.rig.ed.state.fileName, c.used) << c.label;
    EXPECT_EQ(saved.dir.Listing(), c.used + "\n") << c.label;
    EXPECT_TRUE(saved.dir.Read(c.used) == saved.design) << c.label;
  }
}

// The number field holds five positions and shows the current number right-aligned in
// them; a digit typed first replaces it whole, an arrow or Backspace first edits it in place.
TEST(FileDialogs, TheNumberFieldStoresIntoTheRecordItShows) {
  struct Case {
    const char* label;
    int records;  // in S.SCR
    std::int16_t shown;
    std::string keys;
    std::int32_t stored;  // 0: refused with `refusal`
    std::string refusal;
  };
  const std::string tooLarge = "Screen number too large: File has 30 screen(s) - press any key.";
  // How the first key changes the outcome: with 12 shown, Left and 5 overwrite the 2 and give 15,
  // Backspace and 7 give 17, while with 100 shown the digits 115 start an empty field. Blanks
  // alone count as nothing typed. The highest record is 32767, and larger entries are refused as
  // too large instead of wrapping to a small or negative number.
  const Case cases[] = {
      {"115 typed over 100 of 120", 120, 100, "'115'", 115, ""},
      {"2 typed over 1 of 30", 30, 1, "2", 2, ""},
      {"1 and a blank give 1", 30, 3, "1 Space", 1, ""},
      {"blanks only keep the shown number", 30, 3, "Space*5", 3, ""},
      {"nothing typed keeps the shown number", 30, 3, "", 3, ""},
      {"an arrow first edits in place", 30, 12, "Left 5", 15, ""},
      {"Backspace first edits in place", 30, 12, "Backspace 7", 17, ""},
      {"32767 appended after 32766 records", 32766, 1, "'32767'", 32767, ""},
      {"32768 is past any record", 30, 1, "'32768'", 0, tooLarge},
      {"99999 is past any record", 30, 1, "'99999'", 0, tooLarge},
      {"digits apart make no number, which no record has", 30, 1, "Right 2", 0,
       "Screen number too small: Screens are numbered from 1 - press any key."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The file is written only after the scene is built, so the state still holds size 0 and count
    // 0. The limits in the messages must therefore come from the file itself when the dialog runs.
    Scene scene({}, "S.SCR", c.shown);
    // Records past the first 120 are left as a hole in the file: the size is what counts.
    scene.dir.Write("S.SCR", Records(std::min(c.records, 120)));
    // With 32766 records the file is about 131 million bytes long, nearly all of it hole, so the
    // case stays quick.
    std::filesystem::resize_file(scene.dir.Path("S.SCR"), std::uintmax_t{4000} * static_cast<std::uintmax_t>(c.records));
    const bool ended = scene.Run(SaveScreenDialog, "Enter " + c.keys + " Enter");
    const EditorState& st = scene.rig.ed.state;
    // A refusal leaves its message up because the script has no key left to dismiss it. The
    // unchanged size shows that nothing was appended.
    if (c.stored == 0) {
      EXPECT_FALSE(ended) << "the refusal waits for a key";
      EXPECT_EQ(scene.Message(), c.refusal);
      EXPECT_EQ(std::filesystem::file_size(scene.dir.Path("S.SCR")), 4000u * static_cast<unsigned>(c.records));
      continue;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(st.screenNumber, c.stored);
    std::ifstream file(scene.dir.Path("S.SCR"), std::ios::binary);
    // Reads just the one record, as the largest file is far too long to compare whole.
    file.seekg(std::streamoff{4000} * (c.stored - 1));
    std::string record(4000, '\0');
    file.read(record.data(), 4000);
    EXPECT_TRUE(record == scene.design) << "record " << c.stored << " holds the design";
    // Replacing leaves the count alone (2 of 30 stays 30), while appending raises it by one (32767
    // after 32766).
    EXPECT_EQ(st.screenCount, std::max(c.records, c.stored));
    EXPECT_EQ(scene.rig.Cursor(), kCursorAtOpen);
  }
}

TEST(FileDialogs, TheReadDialogTakesTheSameNumberField) {
  Scene scene({{"S.SCR", Records(120)}}, "S.SCR", 100);
  ASSERT_TRUE(scene.Run(ReadScreenDialog, "Enter '115' Enter"));
  EXPECT_EQ(scene.rig.ed.state.screenNumber, 115);
  // Record 115 starts after 114 others, at byte 456000.
  EXPECT_TRUE(scene.Screen() == Records(120).substr(114 * 4000, 4000));
}

TEST(FileDialogs, SaveReplacesAScreenOrAppendsExactlyOne) {
  struct Case {
    const char* label;
    std::string number;
    std::string file;
  };
  const std::string three = Records(3);
  // Every scene draws the same rows, so the design of this one can stand in the expected files
  // before the scenes that do the saving exist.
  Scene probe;
  const Case cases[] = {
      {"replace screen 2", "2", three.substr(0, 4000) + probe.design + three.substr(8000)},
      {"append screen 4", "4", three + probe.design},
  };
  for (const Case& c : cases) {
    Scene scene({{"T.SCR", three}});
    ASSERT_TRUE(scene.Run(SaveScreenDialog, "'T.SCR' Enter " + c.number + " Enter")) << c.label;
    EXPECT_TRUE(scene.dir.Read("T.SCR") == c.file) << c.label;
    const EditorState& st = scene.rig.ed.state;
    EXPECT_EQ(st.fileName, "T.SCR") << c.label;
    EXPECT_EQ(st.screenNumber, std::stoi(c.number)) << c.label;
    // The count is 3 after replacing and 4 after appending, and must agree with the length of the
    // expected file.
    EXPECT_EQ(st.screenCount, static_cast<std::int32_t>(c.file.size() / 4000)) << c.label;
    EXPECT_EQ(scene.Screen(), scene.design) << c.label;
  }
}

TEST(FileDialogs, ReadPutsTheRecordOnTheScreenAndInTheUndoCopy) {
  Scene scene({{"T.SCR", Records(3)}});
  ASSERT_TRUE(scene.Run(ReadScreenDialog, "'T.SCR' Enter 3 Enter"));
  const EditorState& st = scene.rig.ed.state;
  EXPECT_TRUE(scene.Screen() == Record('C', 3));
  // Comparing against begin() of a temporary is fine here, because it lives until the end of the
  // whole expression.
  EXPECT_TRUE(std::equal(st.images[0]->bytes.begin(), st.images[0]->bytes.end(), Record('C', 3).begin()));
  EXPECT_EQ(st.fileName, "T.SCR");
  EXPECT_EQ(st.screenNumber, 3);
  EXPECT_EQ(st.fileSize, 12000);
  EXPECT_EQ(st.screenCount, 3);
  EXPECT_EQ(scene.rig.Cursor(), kCursorAtOpen);
  // The 3 is the attribute of record C and not the 12h or similar of the design rows.
  EXPECT_EQ(st.currentAttr, 3) << "the screen was replaced: the attribute under the cursor";
}

// Each refusal or failure: its message while the dialog waits, then, after a key, the
// design back and nothing changed.
struct FailureCase {
  const char* label;
  Dialog dialog;
  std::map<std::string, std::string> files;
  // Current name and number as the dialog finds them. They matter for the cases that type nothing
  // and accept what the fields show.
  std::string fileName;
  std::int16_t screenNumber;
  std::string keys;
  std::string message;
  // Two hex digits, as AttrRegion writes them for one cell: 0E for a refused number, 8C for a disk
  // error.
  std::string attr;
};

TEST(FileDialogs, RefuseAndFailWithTheirMessageAndChangeNothing) {
  const std::string tooLarge3 = "Screen number too large: File has 3 screen(s) - press any key.";
  const std::string tooSmall = "Screen number too small: Screens are numbered from 1 - press any key.";
  // Saving may go one past the end, since that appends, so with three screens 4 is allowed and 5
  // refused; reading stops at 3. Only whole records count: 5000 bytes hold 1 screen and 10000 hold
  // 2. A missing file has 0 screens, which leaves 1 as the only number for a save. A bad current
  // number is refused just like a typed one.
  const FailureCase cases[] = {
      {"save two past the end", SaveScreenDialog, {{"T.SCR", Records(3)}}, "", 1,
       "'T.SCR' Enter 5 Enter", tooLarge3, "0E"},
      {"save 2 to a missing file", SaveScreenDialog, {}, "", 1, "'NEW.SCR' Enter 2 Enter",
       "Screen number too large: File has 0 screen(s) - press any key.", "0E"},
      {"read one past the end", ReadScreenDialog, {{"T.SCR", Records(3)}}, "", 1,
       "'T.SCR' Enter 4 Enter", tooLarge3, "0E"},
      {"read 2 of a 5000-byte file", ReadScreenDialog, {{"F.SCR", Records(2).substr(0, 5000)}}, "",
       1, "'F.SCR' Enter 2 Enter", "Screen number too large: File has 1 screen(s) - press any key.",
       "0E"},
      {"read 3 of two and a half records", ReadScreenDialog,
       {{"H.SCR", Records(3).substr(0, 10000)}}, "", 1, "'H.SCR' Enter 3 Enter",
       "Screen number too large: File has 2 screen(s) - press any key.", "0E"},
      {"read a missing file", ReadScreenDialog, {}, "", 1, "'NONE.SCR' Enter 1 Enter",
       "Disk read error - press any key", "8C"},
      {"save into a missing directory", SaveScreenDialog, {}, "", 1, "'NODIR/X.SCR' Enter 1 Enter",
       "Disk write error - press any key", "8C"},
      {"save over a file under a regular file", SaveScreenDialog, {{"PLAIN", "x"}}, "", 1,
       "'PLAIN/X.SCR' Enter 1 Enter", "Disk write error - press any key", "8C"},
      {"save screen 0", SaveScreenDialog, {{"T.SCR", Records(3)}}, "", 1, "'T.SCR' Enter 0 Enter",
       tooSmall, "0E"},
      {"read screen 00", ReadScreenDialog, {{"T.SCR", Records(3)}}, "", 1,
       "'T.SCR' Enter '00' Enter", tooSmall, "0E"},
      {"save with a current number below 1", SaveScreenDialog, {{"T.SCR", Records(3)}}, "T.SCR", -1,
       "Enter Enter", tooSmall, "0E"},
      {"read with a current number 0", ReadScreenDialog, {{"T.SCR", Records(3)}}, "T.SCR", 0,
       "Enter Enter", tooSmall, "0E"},
  };
  for (const FailureCase& c : cases) {
    // Each case runs twice from the same start: this scene stops at the message, the second one
    // gets an extra key and goes on to the end.
    Scene waiting(c.files, c.fileName, c.screenNumber);
    EXPECT_FALSE(waiting.Run(c.dialog, c.keys)) << c.label << ": the dialog should wait for a key";
    EXPECT_EQ(waiting.Message(), c.message) << c.label;
    std::string attrs;
    for (std::size_t i = 0; i < c.message.size(); ++i) attrs += c.attr;
    // The message starts in column 2, so its last character is in column 1 + size: the 31
    // characters of the read error end in column 32.
    EXPECT_EQ(AttrRegion(waiting.rig.video, 2, 5, 1 + static_cast<int>(c.message.size()), 5), attrs + "\n")
        << c.label;

    Scene after(c.files, c.fileName, c.screenNumber);
    EXPECT_TRUE(after.Run(c.dialog, c.keys + " x")) << c.label;
    EXPECT_EQ(after.Screen(), after.design) << c.label << ": design restored";
    // Compares names, contents and the four state fields with the snapshot taken before the dialog
    // opened.
    EXPECT_EQ(after.Kept(), after.before) << c.label << ": state and files unchanged";
    EXPECT_EQ(after.rig.Cursor(), kCursorAtOpen) << c.label;
  }
}

// True once /proc/locks shows a process waiting for the flock of the file `fd` names.
bool WaitForLockWaiter(int fd) {
  struct stat st {};
  fstat(fd, &st);
  // A line of /proc/locks gives the file as major:minor:inode followed by a blank. With the colon
  // and the blank around it, inode 12 does not match 112 or 123.
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  // At least five seconds in steps of a millisecond, after which the caller is told that nobody
  // waited, so a save that takes no lock cannot hang the test.
  for (int tries = 0; tries < 5000; ++tries) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      // The arrow marks a request that is blocked behind a lock; the lock held by the test itself
      // has none.
      if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Another program appends screen 6 while this save of screen 6 waits for the file's lock:
// the test holds the lock, and appends once the save is seen waiting for it.
TEST(FileDialogs, SaveRefusesAnAppendThatAnotherProgramMadeFirst) {
  Scene scene({{"RACE.SCR", Records(5)}});
  // A flock belongs to the open file and not to the process, so this descriptor keeps out a save
  // that opens the file again in the same process, just as another program would.
  const int held = open(scene.dir.Path("RACE.SCR").c_str(), O_RDWR);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  bool stoppedInAPanel = false;
  // Runs in a thread because the save has to block while the test goes on. Until join() the main
  // thread touches only the descriptor and leaves the scene and the flag to this thread.
  std::thread save([&] { stoppedInAPanel = !scene.Run(SaveScreenDialog, "'RACE.SCR' Enter 6 Enter"); });
  const bool waited = WaitForLockWaiter(held);
  const std::string theirs = Record('T', 0x4F);
  if (waited) {
    // Written only once the save is known to be waiting. Byte 20000 is the end of the five
    // records, the very place where the save means to put its own screen 6.
    EXPECT_EQ(pwrite(held, theirs.data(), theirs.size(), 5 * 4000), 4000);
  }
  // Closing gives up the lock and lets the save go on. It has to come before join(), which would
  // otherwise wait for a thread that waits for this lock.
  close(held);
  save.join();
  // Checked only after join(): leaving the test with the thread still joinable would end the whole
  // program.
  ASSERT_TRUE(waited) << "the save never waited for the lock";
  EXPECT_TRUE(stoppedInAPanel);
  EXPECT_EQ(scene.Message(), "Screen 6 was just added by another program - press any key");
  EXPECT_TRUE(scene.dir.Read("RACE.SCR") == Records(5) + theirs) << "the other program's screen stands";
  EXPECT_EQ(scene.rig.ed.state.fileName, "") << "and the save changed nothing";
}

TEST(FileDialogs, EscInEitherFieldChangesNothing) {
  struct Case {
    const char* label;
    Dialog dialog;
    std::string keys;
  };
  const Case cases[] = {
      {"save, Esc in the name", SaveScreenDialog, "'AB' Esc"},
      {"save, Esc in the number", SaveScreenDialog, "'AB' Enter 1 Esc"},
      {"read, Esc in the name", ReadScreenDialog, "'AB' Esc"},
      {"read, Esc in the number", ReadScreenDialog, "Enter 2 Esc"},
  };
  for (const Case& c : cases) {
    // The current file is a real one with three screens, so a save or read that went ahead in
    // spite of Esc would show in the state, the files or the screen.
    Scene scene({{"T.SCR", Records(3)}}, "T.SCR", 1);
    // Esc ends the dialog by itself, with no message and no further key, so the run has to come
    // back true.
    EXPECT_TRUE(scene.Run(c.dialog, c.keys)) << c.label;
    EXPECT_EQ(scene.Screen(), scene.design) << c.label;
    EXPECT_EQ(scene.Kept(), scene.before) << c.label;
    EXPECT_EQ(scene.rig.Cursor(), kCursorAtOpen) << c.label;
  }
}

}  // namespace
}  // namespace vorlay::test
