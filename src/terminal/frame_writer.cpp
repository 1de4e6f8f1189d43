// The frame writer. Rows are compared with the shadow eight cells at a time. A run of
// changed blanks in one background is erased instead of written where that is cheaper
// and the terminal paints erased cells in the current background: ECH for a run, EL when
// the rest of the row is blank, ED when the rest of the screen is. Cells beyond the
// 80x25 screen are only erased in the colour they were cleared to.
#include "terminal/frame_writer.h"

#include <bit>
#include <cstring>
#include <utility>

namespace vorlay {

namespace {

int Index(int x, int y) { return (y - 1) * kScreenColumns + x - 1; }

std::uint64_t FourCells(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

// The look of every attribute, decided here once: its pen, whether it hides its glyph,
// and what a blank in it shows. Everything after reads these tables.
FrameWriter::FrameWriter(TerminalCaps caps, Palette palette)
    : caps_(std::move(caps)), moves_(caps_), penChanges_(caps_), palette_(palette) {
  for (int attr = 0; attr < 256; ++attr) {
    const CellStyle style = StyleForAttr(static_cast<std::uint8_t>(attr), palette);
    pens_[attr] = PenOf(style);
    invisible_[attr] = style.invisible;
    blankBackground_[attr] = pens_[attr].underline || pens_[attr].reverse ? kNotErasable : pens_[attr].bg;
  }
}

void FrameWriter::Invalidate() {
  ForgetScreen();
  pen_.reset();
}

// A new size leaves the pen as it was, but not the cells or the cursor.
void FrameWriter::ForgetScreen() {
  valid_ = false;
  cursor_ = {};
  messageColumns_ = messageRows_ = 0;
}

void FrameWriter::PenWasReset() { pen_ = Pen{}; }

const std::string& FrameWriter::Frame(const Video& video, int columns, int rows) {
  out_.clear();
  if (columns != columns_ || rows != rows_) ForgetScreen();
  columns_ = columns;
  rows_ = rows;
  messageColumns_ = messageRows_ = 0;
  if (!valid_) Begin(video);
  for (int y = 1; y <= kScreenRows; ++y) {
    if (RowToDraw(video, y)) DrawRow(video, y);
  }
  if (video.CursorY() <= kScreenRows) MoveTo(video.CursorX(), video.CursorY(), false);
  return out_;
}

// The one test of which rows a frame compares with the shadow: a row written to since it
// was drawn, or one marked to be compared again whatever its version.
bool FrameWriter::RowToDraw(const Video& video, int y) const {
  return video.RowVersion(y) != drawnVersion_[y - 1] || (recheck_.any() && recheck_[y - 1]);
}

// Clears the terminal. Where erasing paints the current background (or in monochrome,
// whose plain look is the terminal's own) it clears in the background most blanks of the
// screen have, and those blanks are then known; otherwise every cell is still to draw.
void FrameWriter::Begin(const Video& video) {
  const CellBytes& cells = video.Bytes();
  const bool blanksKnown = palette_ == Palette::kMonochrome || caps_.erasesInBackground;
  const int background = blanksKnown ? EraseBackground(cells) : -1;
  SetPen(Pen{-1, background});
  if (!caps_.home.empty() && !caps_.eraseBelow.empty() &&
      caps_.home.size() + caps_.eraseBelow.size() < caps_.clear.size()) {
    out_ += caps_.home;
    out_ += caps_.eraseBelow;
  } else {
    out_ += caps_.clear;
  }
  cursor_ = {1, 1, false};
  outsideBackground_ = background;
  unknownInRow_.fill(0);
  for (int index = 0; index < kScreenBytes / 2; ++index) {
    const std::uint8_t attr = cells[2 * index + 1];
    const bool shown = blanksKnown && Erasable(cells[2 * index], attr) && blankBackground_[attr] == background;
    shown_[2 * index] = cells[2 * index];
    shown_[2 * index + 1] = attr;
    unknown_[index] = !shown;
    unknownInRow_[index / kScreenColumns] += shown ? 0 : 1;
  }
  recheck_.set();
  valid_ = true;
}

// The background of most blanks on a terminal the screen fills exactly; on a larger one
// the console colour's, which then also fills the terminal around the screen.
int FrameWriter::EraseBackground(const CellBytes& cells) const {
  const int console = pens_[kConsoleAttr].bg;
  if (columns_ != kScreenColumns || rows_ != kScreenRows) return console;
  std::array<int, 9> blanks{};  // by background, -1 to 7
  for (int offset = 0; offset < kScreenBytes; offset += 2) {
    if (Erasable(cells[offset], cells[offset + 1])) ++blanks[blankBackground_[cells[offset + 1]] + 1];
  }
  int best = console;
  for (int bg = -1; bg < 8; ++bg) {
    if (blanks[bg + 1] > blanks[best + 1]) best = bg;
  }
  return best;
}

// The changed cells of row y. A blank that only changes in what a blank does not show
// (its foreground, bold, blink) takes the new attribute in the shadow without drawing.
int FrameWriter::ChangedCells(const CellBytes& cells, int y, Changes& changed) {
  const int start = CellOffset(1, y);
  int count = 0;
  auto compare = [&](int x) {
    const int offset = start + 2 * (x - 1);
    const std::uint8_t code = cells[offset];
    const std::uint8_t attr = cells[offset + 1];
    if (Erasable(code, attr) && Erasable(shown_[offset], shown_[offset + 1]) &&
        blankBackground_[attr] == blankBackground_[shown_[offset + 1]] && !unknown_[Index(x, y)]) {
      shown_[offset] = code;
      shown_[offset + 1] = attr;
    } else {
      changed[count++] = x;
    }
  };
  if (unknownInRow_[y - 1] > 0) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const int offset = start + 2 * (x - 1);
      if (unknown_[Index(x, y)] || cells[offset] != shown_[offset] || cells[offset + 1] != shown_[offset + 1]) {
        compare(x);
      }
    }
    return count;
  }
  // Eight cells at a time; a cell that differs has bits set in its 16-bit lane.
  for (int x = 1; x <= kScreenColumns; x += 8) {
    const int offset = start + 2 * (x - 1);
    const std::uint64_t first = FourCells(&cells[offset]) ^ FourCells(&shown_[offset]);
    const std::uint64_t second = FourCells(&cells[offset + 8]) ^ FourCells(&shown_[offset + 8]);
    if ((first | second) == 0) continue;
    for (int cell = 0; cell < 8; ++cell) {
      const int lane = std::endian::native == std::endian::little ? cell % 4 : 3 - cell % 4;
      if ((((cell < 4 ? first : second) >> (16 * lane)) & 0xFFFF) != 0) compare(x + cell);
    }
  }
  return count;
}

void FrameWriter::DrawRow(const Video& video, int y) {
  const CellBytes& cells = video.Bytes();
  Changes changed;
  const int count = ChangedCells(cells, y, changed);
  recheck_[y - 1] = false;
  drawnVersion_[y - 1] = video.RowVersion(y);
  for (int i = 0; i < count;) {
    const int offset = CellOffset(changed[i], y);
    const int next = Erasable(cells[offset], cells[offset + 1]) ? TryErase(video, y, changed, count, i) : i;
    if (next > i) {
      i = next;
      continue;
    }
    PutCell(changed[i], y, cells[offset], cells[offset + 1]);
    ++i;
  }
}

// Erases the changed cells from changed[at] on that lie in one run of blanks of the
// target, if that costs less than writing them; gives the index of the first changed
// cell after what it erased, or `at` when it erased nothing.
int FrameWriter::TryErase(const Video& video, int y, const Changes& changed, int count, int at) {
  const CellBytes& cells = video.Bytes();
  const int x = changed[at];
  const std::uint8_t attr = cells[CellOffset(x, y) + 1];
  const int bg = blankBackground_[attr];
  if (!(bg < 0 || caps_.erasesInBackground)) return at;
  int end = x;  // the run of blanks in this background
  while (end < kScreenColumns && Erasable(cells[CellOffset(end + 1, y)], cells[CellOffset(end + 1, y) + 1]) &&
         blankBackground_[cells[CellOffset(end + 1, y) + 1]] == bg) {
    ++end;
  }
  int last = at;
  while (last + 1 < count && changed[last + 1] <= end) ++last;
  const int next = last + 1 < count ? changed[last + 1] : 0;
  const bool toLineEnd = end == kScreenColumns && !caps_.eraseLine.empty() &&
                         (columns_ == kScreenColumns || bg == outsideBackground_);
  int eraseCost = 0;
  int printCost = PrintCost(changed, at, last, y);
  if (toLineEnd) {
    eraseCost = static_cast<int>(caps_.eraseLine.size());
  } else if (caps_.eraseChars.Present()) {
    eraseCost = static_cast<int>(caps_.eraseChars.Size(changed[last] - x + 1));
    if (next > 0) {
      eraseCost += moves_.Cost({x, y, false}, next, y, true, nullptr);
      printCost += moves_.Cost({changed[last] + 1, y, false}, next, y, true, nullptr);
    }
  } else {
    return at;
  }
  if (eraseCost >= printCost) return at;
  MoveTo(x, y, false);
  // An erased cell shows only the background: the rest of the pen may stay as it is.
  Pen pen = pen_.value_or(Pen{});
  pen.bg = bg;
  pen.underline = pen.reverse = false;
  SetPen(pen);
  const bool toScreenEnd = toLineEnd && !caps_.eraseBelow.empty() &&
                           ((columns_ == kScreenColumns && rows_ == kScreenRows) || bg == outsideBackground_) &&
                           RowsBelowBlankIn(cells, y, bg);
  if (toScreenEnd) {
    out_ += caps_.eraseBelow;
    for (int below = y + 1; below <= kScreenRows; ++below) {
      Show(cells, below, 1, kScreenColumns);
      recheck_[below - 1] = false;
      drawnVersion_[below - 1] = video.RowVersion(below);
    }
  } else if (toLineEnd) {
    out_ += caps_.eraseLine;
  } else {
    caps_.eraseChars.Append(out_, changed[last] - x + 1);
  }
  Show(cells, y, x, toLineEnd ? kScreenColumns : changed[last]);
  return last + 1;
}

// Writing changed[from..to], blanks all: a byte each, and between them the unchanged
// blanks again or a move over them, whichever is less.
int FrameWriter::PrintCost(const Changes& changed, int from, int to, int y) const {
  const int blank = static_cast<int>(caps_.glyphs[kBlank].size());
  int cost = blank;
  for (int i = from + 1; i <= to; ++i) {
    const int gap = changed[i] - changed[i - 1] - 1;
    const int over = gap > 0 ? moves_.Cost({changed[i - 1] + 1, y, false}, changed[i], y, true, nullptr) : 0;
    cost += blank + (gap * blank < over ? gap * blank : over);
  }
  return cost;
}

bool FrameWriter::RowsBelowBlankIn(const CellBytes& cells, int y, int bg) const {
  for (int below = y + 1; below <= kScreenRows; ++below) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const int offset = CellOffset(x, below);
      if (!Erasable(cells[offset], cells[offset + 1]) || blankBackground_[cells[offset + 1]] != bg) return false;
    }
  }
  return true;
}

// The terminal now shows cells fromX..toX of row y as `cells` has them.
void FrameWriter::Show(const CellBytes& cells, int y, int fromX, int toX) {
  const int from = CellOffset(fromX, y);
  const int to = CellOffset(toX, y) + 2;
  std::memcpy(&shown_[from], &cells[from], static_cast<std::size_t>(to - from));
  for (int x = fromX; x <= toX && unknownInRow_[y - 1] > 0; ++x) Known(x, y);
}

void FrameWriter::Known(int x, int y) {
  if (!unknown_[Index(x, y)]) return;
  unknown_[Index(x, y)] = false;
  --unknownInRow_[y - 1];
}

void FrameWriter::PutCell(int x, int y, std::uint8_t code, std::uint8_t attr) {
  // A terminal that wraps at once would scroll on its last cell: write it with margins off.
  const bool wrapsAtOnce = caps_.autoMargins && !caps_.pendingWrap && x == columns_ && y == rows_;
  if (wrapsAtOnce && caps_.autoMarginsOff.empty()) {
    recheck_[y - 1] = true;  // it stays undrawn rather than scroll
    return;
  }
  MoveTo(x, y, true);
  if (!pen_ || !(*pen_ == pens_[attr])) SetPen(pens_[attr]);
  if (wrapsAtOnce) out_ += caps_.autoMarginsOff;
  out_ += Glyph(code, attr);
  if (wrapsAtOnce) out_ += caps_.autoMarginsOn;
  const int offset = CellOffset(x, y);
  shown_[offset] = code;
  shown_[offset + 1] = attr;
  if (unknownInRow_[y - 1] > 0) Known(x, y);
  if (x < columns_) {
    cursor_ = {x + 1, y, false};
  } else if (caps_.autoMargins && caps_.pendingWrap) {
    cursor_ = {x, y, true};
  } else if (caps_.autoMargins && !wrapsAtOnce) {
    cursor_ = {1, y + 1, false};
  } else {
    cursor_ = {};  // margins switched off and on again: better not to guess
  }
}

void FrameWriter::MoveTo(int x, int y, bool glyphNext) {
  if (cursor_.x == x && cursor_.y == y && (!cursor_.wrapPending || !glyphNext)) return;
  moves_.Append(out_, cursor_, x, y, glyphNext, this);
  cursor_ = {x, y, false};
}

void FrameWriter::SetPen(const Pen& pen) {
  penChanges_.Append(out_, pen_, pen);
  pen_ = pen;
}

int FrameWriter::Size(int y, int fromX, int toX, int limit) const {
  if (!pen_) return -1;
  int size = 0;
  for (int x = fromX; x < toX; ++x) {
    const int offset = CellOffset(x, y);
    if (unknown_[Index(x, y)] || !(pens_[shown_[offset + 1]] == *pen_)) return -1;
    size += static_cast<int>(Glyph(shown_[offset], shown_[offset + 1]).size());
    if (size > limit) return -1;
  }
  return size;
}

void FrameWriter::Append(std::string& out, int y, int fromX, int toX) const {
  for (int x = fromX; x < toX; ++x) {
    const int offset = CellOffset(x, y);
    out += Glyph(shown_[offset], shown_[offset + 1]);
  }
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
  if (rows >= 2) {
    caps_.moveTo.Append(out, 1, 0);
    out += quit.substr(0, width);
  }
  return out;
}

}  // namespace vorlay
