// The cursor move chooser: a table of (from, to, terminal) and the bytes it picks, with
// xterm's strings and with terminals that lack some of them.
#include "terminal/cursor_moves.h"

#include <gtest/gtest.h>

#include <string>

#include "support/xterm_caps.h"

namespace vorlay::test {
namespace {

// The cells of row 13 as the terminal shows them, one byte each; the '#' cell is in
// another pen, so it cannot be written again on the way. Other rows are not known.
class Row13 : public Reprinter {
 public:
  // Column x is at index x - 1, so columns 10 and 11 hold "jk".
  static constexpr const char* kText = "ab#defghijklmnopqrstuvwxyzABCDEFGHIJKLMNopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRST";
  // The bytes needed to rewrite columns fromX up to but not including toX, or -1 when that cannot
  // be done. From 2 to 4 covers columns 2 and 3; column 3 is '#', so the answer is -1 and the move
  // has to be a counted one.
  int Size(int y, int fromX, int toX, int limit) const override {
    if (y != 13 || toX - fromX > limit) return -1;
    for (int x = fromX; x < toX; ++x) {
      if (kText[x - 1] == '#') return -1;
    }
    return toX - fromX;
  }
  // Checks nothing itself, so the range must be one that Size accepted. The row goes unused
  // because Size refuses all but row 13.
  void Append(std::string& out, int, int fromX, int toX) const override {
    out.append(kText + fromX - 1, static_cast<std::size_t>(toX - fromX));
  }
};

TerminalCaps WithoutLineFeed() {
  TerminalCaps caps = XtermCaps();
  caps.down.clear();  // the driver would send a line feed as CR LF
  return caps;
}

// One move: where the cursor is, where it must go, and the exact bytes expected on the terminal
// that caps builds.
struct MoveCase {
  const char* name;
  TerminalCaps (*caps)();
  // Column, then row, with 0 for a coordinate that is not known. A third value of true means a
  // glyph was just written in the last column and the wrap is still pending.
  CursorSpot from;
  int x;
  int y;
  // Whether a glyph is written at the target next. From a pending wrap at (80,5) to (1,6) that
  // glyph wraps by itself and nothing is sent; with no glyph to come, CR LF is needed.
  bool glyphNext;
  bool reprint;
  const char* expected;
};

// The expected strings follow from counting bytes. Three backspaces beat the four bytes of ESC[3D,
// but 30 columns left are cheaper as the five bytes of ESC[30D. Two rows up take ESC[2A, four
// bytes against six for ESC[A twice.
const MoveCase kMoves[] = {
    {"already there", XtermCaps, {40, 13}, 40, 13, true, false, ""},
    {"one right", XtermCaps, {40, 13}, 41, 13, true, false, "\x1b[C"},
    {"one left is a backspace", XtermCaps, {40, 13}, 39, 13, true, false, "\b"},
    {"three left are backspaces", XtermCaps, {40, 13}, 37, 13, true, false, "\b\b\b"},
    {"far left is counted", XtermCaps, {40, 13}, 10, 13, true, false, "\x1b[30D"},
    {"far right is counted", XtermCaps, {40, 13}, 70, 13, true, false, "\x1b[30C"},
    {"one down is a line feed", XtermCaps, {40, 13}, 40, 14, true, false, "\n"},
    {"three down are line feeds", XtermCaps, {40, 13}, 40, 16, true, false, "\n\n\n"},
    {"far down is counted", XtermCaps, {40, 13}, 40, 25, true, false, "\x1b[12B"},
    {"one up", XtermCaps, {40, 13}, 40, 12, true, false, "\x1b[A"},
    {"two up are counted", XtermCaps, {40, 13}, 40, 11, true, false, "\x1b[2A"},
    {"column 1 is CR", XtermCaps, {40, 13}, 1, 13, true, false, "\r"},
    {"the next row's start is CR LF", XtermCaps, {40, 13}, 1, 14, true, false, "\r\n"},
    {"the corner is home", XtermCaps, {40, 13}, 1, 1, true, false, "\x1b[H"},
    {"elsewhere is the address", XtermCaps, {40, 13}, 5, 3, true, false, "\x1b[3;5H"},
    {"across the top row", XtermCaps, {1, 1}, 80, 1, false, false, "\x1b[79C"},
    {"down the last column", XtermCaps, {80, 1}, 80, 25, false, false, "\x1b[24B"},
    {"to the far corner", XtermCaps, {1, 25}, 80, 1, false, false, "\x1b[1;80H"},
    {"from nowhere known", XtermCaps, {0, 0}, 40, 13, true, false, "\x1b[13;40H"},
    {"from a known row only", XtermCaps, {0, 13}, 1, 14, true, false, "\r\n"},
    {"a pending wrap carries the next glyph", XtermCaps, {80, 5, true}, 1, 6, true, false, ""},
    {"a pending wrap carries no cursor", XtermCaps, {80, 5, true}, 1, 6, false, false, "\r\n"},
    {"a pending wrap shows on its column", XtermCaps, {80, 5, true}, 80, 5, false, false, ""},
    {"a glyph there needs the column again", XtermCaps, {80, 5, true}, 80, 5, true, false, "\x1b[80G"},
    {"no relative step from a pending wrap", XtermCaps, {80, 5, true}, 79, 5, true, false, "\x1b[79G"},
    {"near cells are written again", XtermCaps, {10, 13}, 12, 13, true, true, "jk"},
    {"not over a cell in another pen", XtermCaps, {2, 13}, 4, 13, true, true, "\x1b[2C"},
    {"CR and a cell again beats backspaces", XtermCaps, {10, 13}, 2, 13, true, true, "\ra"},
    {"down, then cells again on the new row", XtermCaps, {10, 12}, 12, 13, true, true, "\njk"},
    {"without line feed, one down is counted", WithoutLineFeed, {40, 13}, 40, 14, true, false, "\x1b[1B"},
    {"without line feed, CR and a count", WithoutLineFeed, {40, 13}, 1, 14, true, false, "\r\x1b[1B"},
    {"tmux's one up is reverse index", TmuxCaps, {40, 13}, 40, 12, true, false, "\x1bM"},
    {"only an address", AddressOnly, {40, 13}, 41, 13, true, false, "\x1b[13;41H"},
    {"only an address, no home", AddressOnly, {40, 13}, 1, 1, true, false, "\x1b[1;1H"},
};

TEST(CursorMoves, ChoosesTheCheapestMoveTheTerminalHas) {
  const Row13 row;
  for (const MoveCase& c : kMoves) {
    const TerminalCaps caps = c.caps();
    const CursorMoves moves(caps);
    std::string out;
    // A null reprinter rules out writing cells again, which keeps the cases about pure cursor
    // movement apart from those about reprinting.
    moves.Append(out, c.from, c.x, c.y, c.glyphNext, c.reprint ? &row : nullptr);
    EXPECT_EQ(NamedControls(out), NamedControls(c.expected)) << c.name;
    // Cost and Append are separate calls that must agree, so a change to one that misses the other
    // fails here.
    EXPECT_EQ(moves.Cost(c.from, c.x, c.y, c.glyphNext, c.reprint ? &row : nullptr), static_cast<int>(out.size()))
        << c.name << ": the cost is what it sends";
  }
}

}  // namespace
}  // namespace vorlay::test
