// The bytes of frames on xterm's strings (and on terminals that lack some): what the
// first frame clears and paints, what a change sends, and when runs of blanks are erased
// instead of written. Failures name the control characters (ESC, CR, LF, BS).
#include "terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/xterm_caps.h"

namespace vorlay::test {
namespace {

// Checks the exact bytes that FrameWriter returns for a frame. Shown draws a first frame; a test
// then changes its video or extras, and Next places the cursor and returns what the following
// frame sends. The writer remembers the picture, pen and cursor between frames, so expected bytes
// depend on the frames before them, and the table tests build a fresh Shown for each case. Put and
// Fill store a cell as one word, the character in the low byte and the attribute in the high byte.
void Put(Video& video, int x, int y, std::string_view text, std::uint8_t attr) {
  for (char ch : text) {
    video.WriteWord(CellOffset(x++, y), static_cast<std::uint16_t>(static_cast<unsigned char>(ch) | attr << 8));
  }
}

// Both corners are included, hence the + 1: columns 3 to 8 are six cells.
void Fill(Video& video, int x1, int y1, int x2, int y2, std::uint8_t attr) {
  for (int y = y1; y <= y2; ++y) video.FillCells(CellOffset(x1, y), static_cast<std::uint16_t>(' ' | attr << 8), x2 - x1 + 1);
}

// A writer that has shown a blank screen in 07h with an 'x' at (1,25), so that its pen is
// that of 07h, and the cursor at (40,13).
struct Shown {
  // The width and height are the terminal's; the screen drawn on it stays 80x25. Larger values
  // test what happens around and below the screen.
  explicit Shown(TerminalCaps caps = XtermCaps(), Palette palette = Palette::kSixteen, int width = 80,
                 int height = 25)
      : writer(std::move(caps), palette), columns(width), rows(height) {
    Put(video, 1, 25, "x", 0x07);
    video.SetCursor(40, 13);
    first = writer.Frame(video, extras, columns, rows);
  }
  // The default position is where the first frame left the cursor, so a change elsewhere ends with
  // the move back, usually ESC[13;40H.
  std::string Next(int x = 40, int y = 13) {
    video.SetCursor(x, y);
    return writer.Frame(video, extras, columns, rows);
  }
  FrameWriter writer;
  Video video;
  // Kept between frames: a highlight or information row stays in force until a test changes it.
  Presentation extras;
  int columns;
  int rows;
  std::string first;
};

// A macro rather than a function, so a failure is reported at the test's own line and a message
// can be added with <<.
#define EXPECT_BYTES(actual, expected) EXPECT_EQ(NamedControls(actual), NamedControls(expected))

TEST(FrameWriter, FirstFrameClearsInTheBackgroundOfMostBlanksAndDrawsTheRest) {
  FrameWriter writer(XtermCaps(), Palette::kSixteen);
  Video video;
  video.SetCursor(40, 13);
  EXPECT_BYTES(writer.Frame(video, {}, 80, 25), "\x1b(B\x1b[0;40m\x1b[H\x1b[J\x1b[13;40H");
  EXPECT_BYTES(writer.Frame(video, {}, 80, 25), "") << "nothing changed, nothing sent";

  Shown shown;
  // After the clear the cursor is at (1,1), so 24 rows down reaches the 'x' on row 25. The
  // foreground is set only there, because the erased blanks needed just a background.
  EXPECT_BYTES(shown.first, "\x1b(B\x1b[0;40m\x1b[H\x1b[J\x1b[24B\x1b[37mx\x1b[13;40H");

  FrameWriter blue(XtermCaps(), Palette::kSixteen);
  Video design;
  Fill(design, 1, 1, 80, 25, 0x1E);
  Put(design, 1, 1, "hi", 0x1E);
  // In 1Eh the high digit 1 is a blue background, 44, and the low digit E a yellow foreground, 93.
  // The final CR returns to the cursor's place at (1,1).
  EXPECT_BYTES(blue.Frame(design, {}, 80, 25), "\x1b(B\x1b[0;44m\x1b[H\x1b[J\x1b[93mhi\r");
}

TEST(FrameWriter, WithoutErasingInTheBackgroundEveryCellIsPainted) {
  Shown shown(WithoutBackgroundErase());
  // The first erase carries no colour here; 37;40 is set afterwards, for the cells that are
  // written one by one.
  const std::string start = "\x1b(B\x1b[0m\x1b[H\x1b[J\x1b[37;40m";
  EXPECT_BYTES(shown.first.substr(0, start.size()), start);
  // 1920 is 24 rows of 80 blanks; the 'x' and 79 more blanks fill row 25.
  EXPECT_EQ(shown.first.substr(start.size()), std::string(1920, ' ') + "x" + std::string(79, ' ') + "\x1b[13;40H")
      << "2000 cells, each row wrapping to the next by itself";
}

struct ChangeCase {
  const char* name;
  void (*change)(Video&);
  int cursorX;
  int cursorY;
  const char* expected;
};

// Reprinting wins over short distances: one blank against three bytes for ESC[C, two blanks
// against four for ESC[2C. The strings holding code 0 are built with a length, since a plain
// literal would end there. Going from 07h to 8Fh changes foreground and blink, which a blank does
// not show, so nothing is sent.
const ChangeCase kChanges[] = {
    {"a typed character is one byte", [](Video& v) { Put(v, 40, 13, "a", 0x07); }, 41, 13, "a"},
    {"a character in a new colour sets it first", [](Video& v) { Put(v, 40, 13, "H", 0x1E); }, 41, 13,
     "\x1b[93;44mH"},
    {"a control code shows as its glyph", [](Video& v) { Put(v, 40, 13, "\x07\x1b\x0a", 0x07); }, 43, 13,
     "\xe2\x80\xa2\xe2\x86\x90\xe2\x97\x99"},
    {"code 0 shows blank and 255 as a no-break space",
     [](Video& v) { Put(v, 40, 13, std::string("x\0\xff", 3), 0x07); }, 43, 13, "x \xc2\xa0"},
    {"a blank that changes only in what it does not show is not sent",
     [](Video& v) { Put(v, 40, 13, std::string("\0 ", 2), 0x8F); }, 40, 13, ""},
    {"a blank in a new background is written", [](Video& v) { Put(v, 40, 13, " ", 0x17); }, 41, 13, "\x1b[44m "},
    {"Enter: CR LF", [](Video&) {}, 1, 14, "\r\n"},
    {"Left: a backspace", [](Video&) {}, 39, 13, "\b"},
    {"Right: the blank under the cursor again", [](Video&) {}, 41, 13, " "},
    {"Down: a line feed", [](Video&) {}, 40, 14, "\n"},
    {"Up: one step up", [](Video&) {}, 40, 12, "\x1b[A"},
    {"a near cell: the cells between again", [](Video& v) { Put(v, 42, 13, "x", 0x07); }, 43, 13, "  x"},
    {"a far cell on the row: a counted move", [](Video& v) { Put(v, 70, 13, "x", 0x07); }, 71, 13, "\x1b[30Cx"},
    {"another row: the address", [](Video& v) { Put(v, 5, 3, "x", 0x07); }, 40, 13, "\x1b[3;5Hx\x1b[13;40H"},
    {"after the last column the next glyph wraps by itself", [](Video& v) {
       // Writing column 80 leaves a wrap pending, so 'b' lands on (1,2) without a move and leaves
       // the cursor at (2,2), where it is wanted.
       Put(v, 80, 1, "a", 0x07);
       Put(v, 1, 2, "b", 0x07);
     }, 2, 2, "\x1b[1;80Hab"},
    {"blink off alone", [](Video& v) {
       // 87h is 07h with the blink bit 80h set, so the colours stay and only blink is switched, on
       // and then off.
       Put(v, 40, 13, "a", 0x87);
       Put(v, 41, 13, "b", 0x07);
     }, 42, 13, "\x1b[5ma\x1b[25mb"},
    {"the cursor on row 26 is left where drawing ends", [](Video& v) { Put(v, 80, 25, "z", 0x07); }, 1, 26,
     "\x1b[25;80Hz"},
};

TEST(FrameWriter, SendsOnlyWhatChangedTheCheapestWay) {
  for (const ChangeCase& c : kChanges) {
    Shown shown;
    c.change(shown.video);
    EXPECT_BYTES(shown.Next(c.cursorX, c.cursorY), c.expected) << c.name;
  }
}

// Row 5 holds "Design" in 1Eh from column 3 before each case; the rest is blank in 07h.
struct EraseCase {
  const char* name;
  void (*change)(Video&);
  const char* expected;
  // Defaults from here on let a case name a terminal, palette or size only where it differs from
  // xterm in sixteen colours at 80x25.
  TerminalCaps (*caps)() = XtermCaps;
  Palette palette = Palette::kSixteen;
  // On 100 columns EL would also colour columns 81 to 100, so a blue run from 3 to 80 uses ECH
  // with a count of 78.
  int columns = 80;
  int rows = 25;
};

TerminalCaps NoEraseChars() {
  TerminalCaps caps = XtermCaps();
  caps.eraseChars = {};
  return caps;
}

// The pen is still that of "Design", 1Eh, when a case begins. Erasing to black therefore starts
// with ESC[40m but sets no foreground.
const EraseCase kErases[] = {
    {"a word wiped to the end of the row: EL", [](Video& v) { Fill(v, 3, 5, 8, 5, 0x07); },
     "\x1b[5;3H\x1b[40m\x1b[K\x1b[13;40H"},
    {"the rest of the screen blank: ED", [](Video& v) {
       // With the word and the 'x' on row 25 both gone, all from (3,5) onward is blank, and one ED
       // covers both changes.
       Fill(v, 3, 5, 8, 5, 0x07);
       Put(v, 1, 25, " ", 0x07);
     }, "\x1b[5;3H\x1b[40m\x1b[J\x1b[13;40H"},
    {"a short run inside the row: written", [](Video& v) {
       // Two blanks cost two bytes, less than ESC[2X alone.
       Put(v, 3, 5, "De  gn", 0x1E);
     }, "\x1b[5;5H  \x1b[13;40H"},
    {"a long run inside the row: ECH", [](Video& v) {
       // ECH does not move the cursor, so a move of 27 has to follow. The two sequences take 10
       // bytes against 27 written blanks.
       Put(v, 30, 5, "end", 0x1E);
       Fill(v, 3, 5, 29, 5, 0x1E);
     }, "\x1b[5;3H\x1b[27X\x1b[27Cend\x1b[13;40H"},
    {"a blank background a terminal without bce cannot erase in: written",
     [](Video& v) { Fill(v, 3, 5, 80, 5, 0x17); },
     "\x1b[5;3H\x1b[37m" "                                                                              "
     "\x1b[13;40H",
     WithoutBackgroundErase},
    {"monochrome erases in the terminal's own background without bce",
     [](Video& v) { Fill(v, 3, 5, 8, 5, 0x07); }, "\x1b[5;3H\x1b[K\x1b[13;40H", WithoutBackgroundErase,
     Palette::kMonochrome},
    {"underlined blanks are never erased", [](Video& v) { Fill(v, 3, 5, 8, 5, 0x01); },
     "\x1b[5;3H\x1b[0;4m      \x1b[13;40H", XtermCaps, Palette::kMonochrome},
    {"without ECH a run inside the row is written", [](Video& v) {
       // EL cannot stand in for ECH here: it would also turn the black cells after "end" blue.
       Put(v, 30, 5, "end", 0x1E);
       Fill(v, 3, 5, 29, 5, 0x1E);
     }, "\x1b[5;3H" "                           " "end\x1b[13;40H", NoEraseChars},
    {"on a wider terminal EL only in the colour around the screen", [](Video& v) { Fill(v, 3, 5, 80, 5, 0x17); },
     "\x1b[5;3H\x1b[78X\x1b[13;40H", XtermCaps, Palette::kSixteen, 100, 30},
    {"and in that colour it may", [](Video& v) { Fill(v, 3, 5, 8, 5, 0x07); },
     "\x1b[5;3H\x1b[40m\x1b[K\x1b[13;40H", XtermCaps, Palette::kSixteen, 100, 30},
};

TEST(FrameWriter, ErasesRunsOfBlanksWhereThatIsCheaperAndTheTerminalCan) {
  for (const EraseCase& c : kErases) {
    Shown shown(c.caps(), c.palette, c.columns, c.rows);
    Put(shown.video, 3, 5, "Design", 0x1E);
    // Shows the word and drops those bytes, so the next frame holds the case's change alone.
    shown.Next();
    c.change(shown.video);
    EXPECT_BYTES(shown.Next(), c.expected) << c.name;
  }
}

TEST(FrameWriter, ATerminalThatWrapsAtOnceGetsItsLastCellWithMarginsOff) {
  TerminalCaps caps = XtermCaps();
  // Such a terminal would wrap, and so scroll, as soon as (80,25) is written; the automatic
  // margins go off just around that glyph.
  caps.pendingWrap = false;
  Shown shown(caps);
  Put(shown.video, 80, 25, "z", 0x07);
  EXPECT_BYTES(shown.Next(), "\x1b[25;80H\x1b[?7lz\x1b[?7h\x1b[13;40H");

  // Shown took its own copy of the capabilities, so this does not affect the writer above.
  caps.autoMarginsOff.clear();
  Shown withoutMarginControl(caps);
  Put(withoutMarginControl.video, 80, 25, "z", 0x07);
  EXPECT_BYTES(withoutMarginControl.Next(), "") << "left undrawn rather than scroll the terminal";
  EXPECT_BYTES(withoutMarginControl.Next(), "") << "and still not drawn";
}

TEST(FrameWriter, MonochromeShowsInvisibleCellsBlankInThePlainLook) {
  Shown shown(XtermCaps(), Palette::kMonochrome);
  EXPECT_BYTES(shown.first, "\x1b(B\x1b[0m\x1b[H\x1b[J\x1b[24Bx\x1b[13;40H");
  Put(shown.video, 40, 13, "X", 0x00);
  Put(shown.video, 41, 13, "Y", 0x70);
  Put(shown.video, 42, 13, "Z", 0x09);
  // In monochrome 70h is reverse video and 09h is bold and underlined. The 0 in ESC[0;1;4m ends
  // the reverse before the new look starts.
  EXPECT_BYTES(shown.Next(43, 13), " \x1b[7mY\x1b[0;1;4mZ") << "X is invisible: the blank it shows is there";
}

TEST(FrameWriter, ASizeChangeOrInvalidationRepaintsEverything) {
  Shown shown;
  Put(shown.video, 1, 1, "keep", 0x1E);
  shown.Next();
  // The picture is drawn alike in both cases; what differs is the prefix, which resets the
  // character set too once the pen is unknown.
  const std::string repaint = "\x1b[H\x1b[J\x1b[93;44mkeep\r\x1b[24B\x1b[37;40mx\x1b[13;40H";
  EXPECT_BYTES(shown.writer.Frame(shown.video, {}, 100, 30), "\x1b[0;40m" + repaint) << "the pen is still known";
  shown.writer.Invalidate();
  EXPECT_BYTES(shown.writer.Frame(shown.video, {}, 100, 30), "\x1b(B\x1b[0;40m" + repaint) << "the pen is not";
}

// An information row of `text` in black on grey from column 1, the rest blank in 07h.
CellRow InfoRow(std::string_view text) {
  CellRow row;
  for (int x = 0; x < kScreenColumns; ++x) {
    const bool inText = x < static_cast<int>(text.size());
    // Text past column 80 is dropped, and a shorter text is padded with blanks.
    row[2 * x] = static_cast<std::uint8_t>(inText ? text[x] : ' ');
    row[2 * x + 1] = inText ? 0x70 : 0x07;
  }
  return row;
}

// Without these strings the writer has to come back from row 26 by an ordinary cursor move, and
// its pen stays black on grey.
TerminalCaps WithoutCursorSave() {
  TerminalCaps caps = XtermCaps();
  caps.saveCursor = caps.restoreCursor = "";
  return caps;
}

TEST(FrameWriter, TheInformationRowIsRow26WhenTheTerminalHasIt) {
  Shown tall(WithoutCursorSave(), Palette::kSixteen, 80, 26);
  tall.extras.infoRow = InfoRow("edit 40,13");
  // From (40,13), CR and 13 rows down reach the start of row 26.
  EXPECT_BYTES(tall.Next(), "\r\x1b[13B\x1b[30;47medit 40,13\x1b[13;40H") << "its blanks in 07h are the cleared terminal's already";
  EXPECT_BYTES(tall.Next(), "") << "nothing changed, nothing sent";
  tall.extras.infoRow = InfoRow("edit 41,13");
  // The '0' of "40" is the seventh character, so column 7 alone is rewritten. No colour is sent
  // because the pen is still that of the row.
  EXPECT_BYTES(tall.Next(41, 13), "\x1b[26;7H1\x1b[13;41H") << "only the cell of the row that changed";

  Shown exact;  // 80x25: the row is not drawn, not even moved to
  exact.extras.infoRow = InfoRow("edit 40,13");
  EXPECT_BYTES(exact.Next(), "");

  Shown cleared(XtermCaps(), Palette::kSixteen, 80, 26);
  cleared.extras.infoRow = InfoRow("edit 40,13");
  cleared.Next();
  // Six full rows of text, so that wiping them makes a single erase to the end of the screen worth
  // sending.
  for (int y = 20; y <= 25; ++y) Put(cleared.video, 1, y, std::string(80, 'y'), 0x07);
  cleared.Next();
  Fill(cleared.video, 1, 1, 80, 25, 0x07);
  EXPECT_BYTES(cleared.Next(), "\r\x1b[7B\x1b[J\x1b[13;40H\x1b" "7\r\x1b[13B\x1b[30;47medit 40,13\x1b" "8") << "erasing the rest of the screen takes row 26 along: drawn again";
}

TEST(FrameWriter, ATerminalThatSavesItsCursorComesBackFromRow26WithThePen) {
  Shown tall(XtermCaps(), Palette::kSixteen, 80, 26);
  tall.extras.infoRow = InfoRow("edit 40,13");
  tall.Next();
  Put(tall.video, 40, 13, "a", 0x07);
  tall.extras.infoRow = InfoRow("edit 41,13");
  // ESC 7 is sent after the 'a', so it saves both the cursor at (41,13) and the pen of 07h, and
  // ESC 8 restores the two together.
  EXPECT_BYTES(tall.Next(41, 13), "a\x1b" "7\x1b[26;7H\x1b[30;47m1\x1b" "8") << "back on (41,13) in 07h";
  Put(tall.video, 41, 13, "b", 0x07);
  tall.extras.infoRow = InfoRow("edit 42,13");
  EXPECT_BYTES(tall.Next(42, 13), "b\x1b" "7\x1b[26;7H\x1b[30;47m2\x1b" "8") << "the pen was known to be 07h again";
}

TEST(FrameWriter, TheHighlightIsReverseVideoOverTheCellsOwnLook) {
  // The same bytes are expected in both palettes, since reverse video is switched on its own.
  for (const Palette palette : {Palette::kSixteen, Palette::kMonochrome}) {
    Shown shown(XtermCaps(), palette);
    Put(shown.video, 10, 5, "AB", 0x1E);
    Put(shown.video, 12, 5, "  ", 0x1E);
    shown.Next();
    // Both ends are included: 10 to 13 takes in "AB" and the two blanks, which must be rewritten
    // as reverse video shows on them.
    shown.extras.highlight = CellRect{10, 5, 13, 5};
    EXPECT_BYTES(shown.Next(), "\x1b[5;10H\x1b[7mAB  \x1b[13;40H") << "the colours (or bold) already set stay, blanks too";
    EXPECT_BYTES(shown.Next(), "") << "a highlight that stays costs nothing";
    shown.extras.highlight = CellRect{11, 5, 13, 5};
    // ESC[27m turns off reverse alone, so no colours need sending again for the 'A', nor for the
    // cells given back in the last step.
    EXPECT_BYTES(shown.Next(), "\x1b[5;10H\x1b[27mA\x1b[13;40H") << "a highlight that shrinks gives back only what it leaves";
    shown.extras.highlight.reset();
    EXPECT_BYTES(shown.Next(), "\x1b[5;11HB  \x1b[13;40H");
  }
}

TEST(FrameWriter, TheSizeMessageShowsOnceForEachSizeAndTheScreenComesBackWhole) {
  Shown shown;
  EXPECT_BYTES(shown.writer.SizeMessage(60, 20),
               "\x1b(B\x1b[m\x1b[H\x1b[2JPlease make the terminal at least 80x25 (it is 60x20)"
               "\x1b[2;1HCtrl-C, or Alt-X then Y, quits");
  EXPECT_BYTES(shown.writer.SizeMessage(60, 20), "");
  // Both texts are cut at the terminal's 20 columns.
  EXPECT_BYTES(shown.writer.SizeMessage(20, 5),
               "\x1b(B\x1b[m\x1b[H\x1b[2JPlease make the term\x1b[2;1HCtrl-C, or Alt-X the");
  // With a single row there is no place for the second text, so it is left out.
  EXPECT_BYTES(shown.writer.SizeMessage(90, 1),
               "\x1b(B\x1b[m\x1b[H\x1b[2JPlease make the terminal at least 80x25 (it is 90x1)");
  // The message cleared the terminal, so the next frame is a full first frame again, reset
  // included.
  EXPECT_BYTES(shown.Next(), "\x1b(B\x1b[0;40m\x1b[H\x1b[J\x1b[24B\x1b[37mx\x1b[13;40H");
}

TEST(FrameWriter, KnowsThePenSomeoneElseHasReset) {
  FrameWriter writer(XtermCaps(), Palette::kSixteen);
  writer.PenWasReset();
  Video video;
  // With the pen known to be reset, just the background is set before the clear. No move follows,
  // as home already leaves the cursor at (1,1).
  EXPECT_BYTES(writer.Frame(video, {}, 80, 25), "\x1b[40m\x1b[H\x1b[J");
}

}  // namespace
}  // namespace vorlay::test
