// The frame writer. Cells go out in screen order; between two changed cells the cursor
// moves by the cheapest of CR LF, CR, re-sending a few unchanged cells, a move right, or
// an absolute move. Pen changes that are plain SGR sequences are merged into one.
#include "terminal/frame_writer.h"

#include <string_view>
#include <utility>
#include <vector>

namespace vorlay {

namespace {

constexpr int kLongestGapReprinted = 4;

// The parameters of a plain SGR sequence ("\x1b[1;31m" gives "1;31"), if it is one.
bool SgrParameters(std::string_view piece, std::string_view& parameters) {
  if (piece.size() < 3 || piece.substr(0, 2) != "\x1b[" || piece.back() != 'm') return false;
  parameters = piece.substr(2, piece.size() - 3);
  for (char ch : parameters) {
    if ((ch < '0' || ch > '9') && ch != ';') return false;
  }
  return !parameters.empty();
}

std::string Merged(const std::vector<std::string>& pieces) {
  std::string out;
  std::string merged;
  auto flush = [&] {
    if (!merged.empty()) out += "\x1b[" + merged + "m";
    merged.clear();
  };
  for (const std::string& piece : pieces) {
    std::string_view parameters;
    if (SgrParameters(piece, parameters)) {
      if (!merged.empty()) merged += ';';
      merged += parameters;
    } else {
      flush();
      out += piece;
    }
  }
  flush();
  return out;
}

}  // namespace

FrameWriter::FrameWriter(TerminalCaps caps, Palette palette) : caps_(std::move(caps)), palette_(palette) {}

void FrameWriter::Invalidate() {
  valid_ = false;
  penKnown_ = false;
  cursorX_ = cursorY_ = 0;
  wrapPending_ = false;
  messageColumns_ = messageRows_ = 0;
}

// A highlighted cell is its own look in reverse video, an invisible one a reversed blank.
FrameWriter::Pen FrameWriter::PenFor(std::uint8_t attr, bool lit) const {
  const CellStyle style = StyleForAttr(attr, palette_);
  Pen pen = style.invisible ? Pen{} : Pen{style.fg, style.bg, style.bold, style.blink, style.underline, style.reverse};
  pen.reverse = pen.reverse != lit;
  return pen;
}

std::string FrameWriter::Frame(const std::array<std::uint8_t, kScreenBytes>& cells, const Presentation& extras,
                               int cursorX, int cursorY, int columns, int rows) {
  std::string out;
  if (columns != columns_ || rows != rows_) Invalidate();
  columns_ = columns;
  rows_ = rows;
  messageColumns_ = messageRows_ = 0;
  if (!valid_) Begin(out);
  for (int index = 0; index < kScreenBytes / 2; ++index) {
    const std::uint8_t code = cells[2 * index];
    const std::uint8_t attr = cells[2 * index + 1];
    const bool lit = extras.highlight && extras.highlight->Contains(index % kScreenColumns + 1, index / kScreenColumns + 1);
    if (known_[index] && shown_[2 * index] == code && shown_[2 * index + 1] == attr && lit_[index] == lit) continue;
    PutCell(out, index, code, attr, lit);
  }
  if (extras.infoRow && rows > kScreenRows) PutInfoRow(out, *extras.infoRow, cursorX, cursorY);
  if (cursorY <= kScreenRows) MoveTo(out, cursorX, cursorY);
  return out;
}

// Clears the terminal. Where clearing paints the current background (or in monochrome,
// whose plain look is the terminal's own), the terminal then shows blanks in 07h.
void FrameWriter::Begin(std::string& out) {
  out += caps_.reset;
  pen_ = Pen{};
  penKnown_ = true;
  const bool blanksKnown = palette_ == Palette::kMonochrome || caps_.backColourErase;
  if (blanksKnown) SetPen(out, PenFor(kConsoleAttr, false));
  out += caps_.clear;
  cursorX_ = cursorY_ = 1;
  wrapPending_ = false;
  for (int index = 0; index < kCells; ++index) {
    shown_[2 * index] = kBlank;
    shown_[2 * index + 1] = kConsoleAttr;
  }
  known_.fill(blanksKnown);
  lit_.fill(false);
  valid_ = true;
}

// The changed cells of row 26. Where the terminal saves and restores its cursor with the
// pen, the cursor goes to the editing cursor first, so that after the row it comes back,
// pen and all, in the few bytes of the restore.
void FrameWriter::PutInfoRow(std::string& out, const CellRow& row, int cursorX, int cursorY) {
  constexpr int kFirst = kScreenBytes / 2;
  auto changed = [&](int x) {
    const int index = kFirst + x;
    return !known_[index] || shown_[2 * index] != row[2 * x] || shown_[2 * index + 1] != row[2 * x + 1];
  };
  int x = 0;
  while (x < kScreenColumns && !changed(x)) ++x;
  if (x == kScreenColumns) return;
  const bool comesBack = !caps_.saveCursor.empty() && !caps_.restoreCursor.empty() && cursorY <= kScreenRows;
  const Pen savedPen = pen_;
  const bool savedPenKnown = penKnown_;
  if (comesBack) {
    MoveTo(out, cursorX, cursorY);
    out += caps_.saveCursor;
  }
  for (; x < kScreenColumns; ++x) {
    if (changed(x)) PutCell(out, kFirst + x, row[2 * x], row[2 * x + 1], false);
  }
  if (!comesBack) return;
  out += caps_.restoreCursor;
  cursorX_ = cursorX;
  cursorY_ = cursorY;
  wrapPending_ = false;
  pen_ = savedPen;
  penKnown_ = savedPenKnown;
}

void FrameWriter::PutCell(std::string& out, int index, std::uint8_t code, std::uint8_t attr, bool lit) {
  const int x = index % kScreenColumns + 1;
  const int y = index / kScreenColumns + 1;
  const bool invisible = StyleForAttr(attr, palette_).invisible;
  const std::string& glyph = invisible ? caps_.glyphs[kBlank] : caps_.glyphs[code];
  // A terminal that wraps at once would scroll on its last cell: write it with margins off.
  const bool wrapsAtOnce = caps_.autoMargins && !caps_.pendingWrap && x == columns_ && y == rows_;
  if (wrapsAtOnce && caps_.autoMarginsOff.empty()) return;  // it stays undrawn rather than scroll
  MoveTo(out, x, y);
  SetPen(out, PenFor(attr, lit));
  out += wrapsAtOnce ? caps_.autoMarginsOff + glyph + caps_.autoMarginsOn : glyph;
  shown_[2 * index] = code;
  shown_[2 * index + 1] = attr;
  known_[index] = true;
  lit_[index] = lit;
  if (x < columns_) {
    cursorX_ = x + 1;
  } else if (caps_.autoMargins && caps_.pendingWrap && !wrapsAtOnce) {
    cursorX_ = 0;
    wrapPending_ = true;
  } else if (caps_.autoMargins && !wrapsAtOnce) {
    cursorX_ = 1;
    cursorY_ = y + 1;
  } else {
    cursorX_ = cursorY_ = 0;  // margins switched off and on again: better not to guess
  }
}

void FrameWriter::MoveTo(std::string& out, int x, int y) {
  if (!wrapPending_ && cursorX_ == x && cursorY_ == y) return;
  const bool rowKnown = cursorY_ > 0 && (cursorX_ > 0 || wrapPending_);
  const bool columnKnown = cursorX_ > 0 && !wrapPending_;
  if (x == 1 && rowKnown && (cursorY_ == y - 1 || cursorY_ == y)) {
    out += cursorY_ == y ? "\r" : "\r\n";
  } else if (columnKnown && cursorY_ == y && x > cursorX_) {
    if (!ReprintGap(out, x, y)) {
      const std::string right = caps_.moveRight(x - cursorX_);
      const std::string absolute = caps_.moveTo(x, y);
      out += !right.empty() && right.size() < absolute.size() ? right : absolute;
    }
  } else {
    out += caps_.moveTo(x, y);
  }
  cursorX_ = x;
  cursorY_ = y;
  wrapPending_ = false;
}

// Sends the few unchanged cells between the cursor and (x, y) again when they need no
// pen change and cost fewer bytes than a cursor movement.
bool FrameWriter::ReprintGap(std::string& out, int x, int y) {
  if (x - cursorX_ > kLongestGapReprinted || !penKnown_) return false;
  std::string gap;
  for (int column = cursorX_; column < x; ++column) {
    const int index = (y - 1) * kScreenColumns + column - 1;
    const std::uint8_t attr = shown_[2 * index + 1];
    if (!known_[index] || !(PenFor(attr, lit_[index]) == pen_)) return false;
    gap += StyleForAttr(attr, palette_).invisible ? caps_.glyphs[kBlank] : caps_.glyphs[shown_[2 * index]];
  }
  const std::string right = caps_.moveRight(x - cursorX_);
  if (gap.size() > (right.empty() ? caps_.moveTo(x, y) : right).size()) return false;
  out += gap;
  return true;
}

void FrameWriter::SetPen(std::string& out, const Pen& pen) {
  if (penKnown_ && pen_ == pen) return;
  // Attributes are switched off, and colours given back to the terminal, only by a reset.
  const bool reset = !penKnown_ || (pen_.bold && !pen.bold) || (pen_.blink && !pen.blink) ||
                     (pen_.underline && !pen.underline) || (pen_.reverse && !pen.reverse) ||
                     (pen_.fg >= 0 && pen.fg < 0) || (pen_.bg >= 0 && pen.bg < 0);
  const Pen from = reset ? Pen{} : pen_;
  if (reset) out += caps_.reset;
  std::vector<std::string> pieces;
  if (pen.bold && !from.bold) pieces.push_back(caps_.bold);
  if (pen.blink && !from.blink) pieces.push_back(caps_.blink);
  if (pen.underline && !from.underline) pieces.push_back(caps_.underline);
  if (pen.reverse && !from.reverse) pieces.push_back(caps_.reverse);
  if (pen.fg >= 0 && pen.fg != from.fg) pieces.push_back(caps_.foreground(pen.fg));
  if (pen.bg >= 0 && pen.bg != from.bg) pieces.push_back(caps_.background(pen.bg));
  out += Merged(pieces);
  pen_ = pen;
  penKnown_ = true;
}

std::string FrameWriter::SizeMessage(int columns, int rows) {
  if (messageColumns_ == columns && messageRows_ == rows) return "";
  const std::string text = "Please make the terminal at least 80x25 (it is " + std::to_string(columns) + "x" +
                           std::to_string(rows) + ")";
  // The keys still work that leave the program, so the message names them.
  const std::string quit = "Ctrl-C, or Alt-X then Y, quits";
  Invalidate();
  messageColumns_ = columns;
  messageRows_ = rows;
  const auto width = static_cast<std::size_t>(columns);
  std::string out = caps_.reset + caps_.clear + text.substr(0, width);
  if (rows >= 2) out += caps_.moveTo(1, 2) + quit.substr(0, width);
  return out;
}

}  // namespace vorlay
