// The bytes of frames. The made-up terminal spells its strings as readable tokens
// ({M x,y} moves, {F n}/{B n} set colours, {0} resets), so each row shows what was
// sent; the last test uses real SGR strings to show how pen changes merge.
#include "terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "cells/cp437.h"

namespace vorlay::test {
namespace {

using Cells = std::array<std::uint8_t, kScreenBytes>;

TerminalCaps TokenCaps() {
  TerminalCaps caps;
  caps.moveTo = [](int x, int y) { return "{M " + std::to_string(x) + "," + std::to_string(y) + "}"; };
  caps.moveRight = [](int n) { return "{R " + std::to_string(n) + "}"; };
  caps.foreground = [](int n) { return "{F " + std::to_string(n) + "}"; };
  caps.background = [](int n) { return "{B " + std::to_string(n) + "}"; };
  caps.reset = "{0}";
  caps.bold = "{bold}";
  caps.blink = "{blink}";
  caps.underline = "{ul}";
  caps.reverse = "{rev}";
  caps.clear = "{clear}";
  caps.autoMarginsOff = "{noam}";
  caps.autoMarginsOn = "{am}";
  caps.backColourErase = true;
  for (int code = 0; code < 256; ++code) caps.glyphs[code] = Cp437Utf8(static_cast<std::uint8_t>(code));
  return caps;
}

Cells Blank() {
  Cells cells;
  for (int i = 0; i < kScreenBytes; i += 2) {
    cells[i] = ' ';
    cells[i + 1] = 0x07;
  }
  return cells;
}

void Put(Cells& cells, int x, int y, std::string_view text, std::uint8_t attr) {
  for (char ch : text) {
    cells[CellOffset(x, y)] = static_cast<std::uint8_t>(ch);
    cells[CellOffset(x, y) + 1] = attr;
    ++x;
  }
}

// A writer that has shown the blank screen with the cursor at (40,13) on an 80x25
// terminal (or one of `rows`), with `extras` beside the cells.
struct Shown {
  explicit Shown(TerminalCaps caps = TokenCaps(), Palette palette = Palette::kSixteen, int rows_ = 25)
      : writer(std::move(caps), palette), rows(rows_) {
    first = writer.Frame(cells, extras, 40, 13, 80, rows);
  }
  std::string Next(int x = 40, int y = 13) { return writer.Frame(cells, extras, x, y, 80, rows); }
  FrameWriter writer;
  int rows;
  Cells cells = Blank();
  Presentation extras;
  std::string first;
};

// An information row of `text` in black on grey from column 1, the rest blank in 07h.
CellRow InfoRow(std::string_view text) {
  CellRow row;
  for (int x = 0; x < kScreenColumns; ++x) {
    const bool inText = x < static_cast<int>(text.size());
    row[2 * x] = static_cast<std::uint8_t>(inText ? text[x] : ' ');
    row[2 * x + 1] = inText ? 0x70 : 0x07;
  }
  return row;
}

TEST(FrameWriter, FirstFrameClearsInTheConsoleColourAndDrawsOnlyWhatIsNotBlank) {
  Shown shown;
  EXPECT_EQ(shown.first, "{0}{F 7}{B 0}{clear}{M 40,13}");
  EXPECT_EQ(shown.Next(), "") << "nothing changed, nothing sent";
}

TEST(FrameWriter, WithoutBackColourEraseEveryCellIsPainted) {
  TerminalCaps caps = TokenCaps();
  caps.backColourErase = false;
  Shown shown(caps);
  EXPECT_EQ(shown.first.substr(0, 20), "{0}{clear}{F 7}{B 0}");
  EXPECT_EQ(shown.first.size(), 20 + 2000 + 2 * 24 + std::string("{M 40,13}").size())
      << "2000 blanks and a CR LF before each row but the first";
}

struct ChangeCase {
  const char* name;
  void (*change)(Cells&);
  int cursorX;
  int cursorY;
  const char* expected;
};

const ChangeCase kChanges[] = {
    {"a typed character is one byte", [](Cells& c) { Put(c, 40, 13, "a", 0x07); }, 41, 13, "a"},
    {"a character in a new colour sets it first", [](Cells& c) { Put(c, 40, 13, "H", 0x1E); }, 41, 13,
     "{F 11}{B 4}H"},
    {"a control code shows as its glyph", [](Cells& c) { Put(c, 40, 13, "\x07\x1b\x0a", 0x07); }, 43, 13,
     "\xe2\x80\xa2\xe2\x86\x90\xe2\x97\x99"},
    {"code 0 shows blank and 255 as a no-break space", [](Cells& c) { Put(c, 40, 13, std::string("\0\xff", 2), 0x07); },
     42, 13, " \xc2\xa0"},
    {"Enter moves by CR LF", [](Cells&) {}, 1, 14, "\r\n"},
    {"a near cell re-sends the cells between", [](Cells& c) { Put(c, 42, 13, "x", 0x07); }, 43, 13, "  x"},
    {"a far cell on the row moves right", [](Cells& c) { Put(c, 70, 13, "x", 0x07); }, 71, 13, "{R 30}x"},
    {"another row is an absolute move", [](Cells& c) { Put(c, 5, 3, "x", 0x07); }, 40, 13, "{M 5,3}x{M 40,13}"},
    {"the last column waits for CR LF", [](Cells& c) {
       Put(c, 80, 1, "a", 0x07);
       Put(c, 1, 2, "b", 0x07);
     }, 2, 2, "{M 80,1}a\r\nb"},
    {"switching blink off needs a reset", [](Cells& c) {
       Put(c, 40, 13, "a", 0x87);
       Put(c, 41, 13, "b", 0x07);
     }, 42, 13, "{blink}a{0}{F 7}{B 0}b"},
    {"the cursor on row 26 is left where drawing ends", [](Cells& c) { Put(c, 80, 25, "z", 0x07); }, 1, 26,
     "{M 80,25}z"},
};

TEST(FrameWriter, SendsOnlyWhatChanged) {
  for (const ChangeCase& c : kChanges) {
    Shown shown;
    c.change(shown.cells);
    EXPECT_EQ(shown.Next(c.cursorX, c.cursorY), c.expected) << c.name;
  }
}

TEST(FrameWriter, ATerminalThatWrapsAtOnceGetsItsLastCellWithMarginsOff) {
  TerminalCaps caps = TokenCaps();
  caps.pendingWrap = false;
  Shown shown(caps);
  Put(shown.cells, 80, 25, "z", 0x07);
  EXPECT_EQ(shown.Next(), "{M 80,25}{noam}z{am}{M 40,13}");

  caps.autoMarginsOff.clear();
  Shown withoutMarginControl(caps);
  Put(withoutMarginControl.cells, 80, 25, "z", 0x07);
  EXPECT_EQ(withoutMarginControl.Next(), "") << "left undrawn rather than scroll the terminal";
}

TEST(FrameWriter, MonochromeShowsInvisibleCellsBlankInThePlainLook) {
  Shown shown(TokenCaps(), Palette::kMonochrome);
  EXPECT_EQ(shown.first, "{0}{clear}{M 40,13}");
  Put(shown.cells, 40, 13, "X", 0x00);
  Put(shown.cells, 41, 13, "Y", 0x70);
  Put(shown.cells, 42, 13, "Z", 0x09);
  EXPECT_EQ(shown.Next(43, 13), " {rev}Y{0}{bold}{ul}Z");
}

TEST(FrameWriter, ASizeChangeOrInvalidationRepaintsEverything) {
  Shown shown;
  Put(shown.cells, 1, 1, "keep", 0x1E);
  shown.Next();
  EXPECT_EQ(shown.writer.Frame(shown.cells, {}, 40, 13, 100, 30), "{0}{F 7}{B 0}{clear}{F 11}{B 4}keep{M 40,13}");
  shown.writer.Invalidate();
  EXPECT_EQ(shown.writer.Frame(shown.cells, {}, 40, 13, 100, 30), "{0}{F 7}{B 0}{clear}{F 11}{B 4}keep{M 40,13}");
}

TEST(FrameWriter, TheInformationRowIsRow26WhenTheTerminalHasIt) {
  Shown tall(TokenCaps(), Palette::kSixteen, 26);
  tall.extras.infoRow = InfoRow("edit 40,13");
  EXPECT_EQ(tall.Next(), "{M 1,26}{F 0}{B 7}edit 40,13{M 40,13}");
  EXPECT_EQ(tall.Next(), "") << "nothing changed, nothing sent";
  // The cursor moves on: only the cells of the row that changed are sent.
  tall.extras.infoRow = InfoRow("edit 41,13");
  EXPECT_EQ(tall.Next(41, 13), "{M 7,26}1{M 41,13}");

  Shown exact;  // 80x25: the row is not drawn, not even moved to
  exact.extras.infoRow = InfoRow("edit 40,13");
  EXPECT_EQ(exact.Next(), "");
}

TEST(FrameWriter, ATerminalThatSavesItsCursorComesBackFromRow26WithThePen) {
  TerminalCaps caps = TokenCaps();
  caps.saveCursor = "{sc}";
  caps.restoreCursor = "{rc}";
  Shown tall(caps, Palette::kSixteen, 26);
  tall.extras.infoRow = InfoRow("edit 40,13");
  tall.Next();
  Put(tall.cells, 40, 13, "a", 0x07);
  tall.extras.infoRow = InfoRow("edit 41,13");
  EXPECT_EQ(tall.Next(41, 13), "a{sc}{M 7,26}{F 0}{B 7}1{rc}") << "back on (41,13) in 07h";
  Put(tall.cells, 41, 13, "b", 0x07);
  tall.extras.infoRow = InfoRow("edit 42,13");
  EXPECT_EQ(tall.Next(42, 13), "b{sc}{M 7,26}{F 0}{B 7}2{rc}") << "the pen was known to be 07h again";
}

TEST(FrameWriter, TheHighlightIsReverseVideoOverTheCellsOwnLook) {
  for (const Palette palette : {Palette::kSixteen, Palette::kMonochrome}) {
    Shown shown(TokenCaps(), palette);
    Put(shown.cells, 10, 5, "AB", 0x1E);
    shown.Next();
    shown.extras.highlight = CellRect{10, 5, 11, 5};
    const std::string lit = shown.Next();
    EXPECT_EQ(lit, "{M 10,5}{rev}AB{M 40,13}") << "the colours (or bold) already set stay";
    EXPECT_EQ(shown.Next(), "") << "a highlight that stays costs nothing";
    shown.extras.highlight.reset();
    EXPECT_EQ(shown.Next(), palette == Palette::kSixteen ? "{M 10,5}{0}{F 11}{B 4}AB{M 40,13}"
                                                         : "{M 10,5}{0}{bold}AB{M 40,13}");
  }
}

TEST(FrameWriter, TheSizeMessageShowsOnceForEachSizeAndTheScreenComesBackWhole) {
  Shown shown;
  EXPECT_EQ(shown.writer.SizeMessage(60, 20),
            "{0}{clear}Please make the terminal at least 80x25 (it is 60x20){M 1,2}Ctrl-C, or Alt-X then Y, quits");
  EXPECT_EQ(shown.writer.SizeMessage(60, 20), "");
  EXPECT_EQ(shown.writer.SizeMessage(20, 5), "{0}{clear}Please make the term{M 1,2}Ctrl-C, or Alt-X the");
  EXPECT_EQ(shown.writer.SizeMessage(90, 1), "{0}{clear}Please make the terminal at least 80x25 (it is 90x1)");
  EXPECT_EQ(shown.Next(), "{0}{F 7}{B 0}{clear}{M 40,13}");
}

TEST(FrameWriter, MergesPenChangesThatArePlainSgrSequences) {
  TerminalCaps caps = TokenCaps();
  caps.foreground = [](int n) { return "\x1b[" + std::to_string(n < 8 ? 30 + n : 82 + n) + "m"; };
  caps.background = [](int n) { return "\x1b[" + std::to_string(40 + n) + "m"; };
  caps.blink = "\x1b[5m";
  caps.reset = "\x1b(B\x1b[m";
  Shown shown(caps);
  EXPECT_EQ(shown.first, "\x1b(B\x1b[m\x1b[37;40m{clear}{M 40,13}");
  Put(shown.cells, 40, 13, "a", 0x9E);
  EXPECT_EQ(shown.Next(41, 13), "\x1b[5;93;44ma");
}

}  // namespace
}  // namespace vorlay::test
