// The frame writer. Rows are compared with the shadow eight cells at a time. A run of
// changed blanks in one background is erased instead of written where that is cheaper
// and the terminal paints erased cells in the current background: ECH for a run, EL when
// the rest of the row is blank, ED when the rest of the screen is. Cells beyond the
// 80x25 screen are only erased in the colour they were cleared to.
#include "terminal/frame_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "terminal/palette_colours.h"

namespace vorlay {

namespace {

constexpr bool LittleEndian() { return std::endian::native == std::endian::little; }

std::uint64_t FourCells(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

FrameWriter::FrameWriter(TerminalCaps caps, Palette palette)
    : caps_(WithPaletteColours(std::move(caps), palette)), moves_(caps_), penChanges_(caps_), palette_(palette) {
  DecideLooks(false);
}

// The look of every attribute, plain and highlighted, decided here once for what bit 7
// shows: its pen, whether it hides its glyph, and what a blank in it shows. A highlighted
// cell is its own look in reverse video (an invisible one a reversed blank). Everything
// after reads this table.
void FrameWriter::DecideLooks(bool ice) {
  ice_ = ice;
  for (int lit = 0; lit < 2; ++lit) {
    for (int attr = 0; attr < 256; ++attr) {
      const CellStyle style = StyleForAttr(static_cast<std::uint8_t>(attr), palette_, ice);
      Look& look = looks_[lit][attr];
      look.pen = PenOf(style);
      look.pen.reverse = look.pen.reverse != (lit == 1);
      look.invisible = style.invisible;
      look.blankBackground = look.pen.underline || look.pen.reverse ? kNotErasable : look.pen.bg;
    }
  }
  blankAttr_.fill(-1);
  for (int attr = 255; attr >= 0; --attr) {
    const int bg = looks_[0][attr].blankBackground;
    if (bg != kNotErasable && (blankAttr_[bg + 1] < 0 || attr == kConsoleAttr)) blankAttr_[bg + 1] = attr;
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

const std::string& FrameWriter::Frame(const Video& video, const Presentation& extras, int columns, int rows) {
  out_.clear();
  if (columns != columns_ || rows != rows_) ForgetScreen();
  columns_ = columns;
  rows_ = rows;
  messageColumns_ = messageRows_ = 0;
  // What bit 7 shows changes the look of half the attributes: everything is drawn afresh.
  if (video.IceColours() != ice_) {
    DecideLooks(video.IceColours());
    ForgetScreen();
  }
  Relight(extras.highlight);
  if (!valid_) Begin(video);
  // An erase to the end of the screen takes the rows below along: those are compared
  // again and found drawn.
  for (std::uint32_t toDraw = RowsToDraw(video); toDraw != 0; toDraw &= toDraw - 1) {
    DrawRow(video, std::countr_zero(toDraw) + 1);
  }
  drawnMark_ = video.Mark();
  if (extras.infoRow && rows_ >= kInfoRow) {
    DrawInfoRow(*extras.infoRow, kInfoRow, video.CursorX(), video.CursorY());
  } else if (extras.infoRow && extras.infoRowOverBottom) {
    DrawInfoRow(*extras.infoRow, kScreenRows, video.CursorX(), video.CursorY());
    recheck_[kScreenRows - 1] = true;  // the design's row is drawn again once the row goes
  }
  if (video.CursorY() <= kScreenRows) MoveTo(video.CursorX(), video.CursorY(), false);
  return out_;
}

// A highlight that moved, grew or went: the rows it covered and covers are compared
// again, whatever their version.
void FrameWriter::Relight(const std::optional<CellRect>& highlight) {
  if (highlight == highlight_) return;
  for (const std::optional<CellRect>& rect : {highlight_, highlight}) {
    if (!rect) continue;
    for (int y = std::max(rect->y1, 1); y <= std::min(rect->y2, kScreenRows); ++y) recheck_[y - 1] = true;
  }
  highlight_ = highlight;
}

// The one test of which rows a frame compares with the shadow: a row written to since it
// was drawn, or one marked to be compared again whatever its version. Bit y-1 for row y.
std::uint32_t FrameWriter::RowsToDraw(const Video& video) const {
  return video.RowsWrittenSince(drawnMark_) | static_cast<std::uint32_t>(recheck_.to_ulong() & ((1UL << kScreenRows) - 1));
}

// Clears the terminal. Where erasing paints the current background (or in monochrome,
// whose plain look is the terminal's own) it clears in the background most blanks of the
// screen have, and those blanks are then known; otherwise every cell is still to draw.
// The information row is still to draw in any case.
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
  litInRow_.fill(0);
  lit_.reset();
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const int offset = CellOffset(x, y);
      const bool shown = blanksKnown && ErasableAt(cells, x, y) && BlankBackgroundAt(cells, x, y) == background;
      shown_[offset] = cells[offset];
      shown_[offset + 1] = cells[offset + 1];
      unknown_[Index(x, y)] = !shown;
      unknownInRow_[y - 1] += shown ? 0 : 1;
      SetLit(x, y, Lit(x, y));
    }
  }
  if (blanksKnown) {
    ShowBlankRow(kInfoRow, background);
  } else {
    ForgetRow(kInfoRow);
  }
  recheck_.set();
  valid_ = true;
}

// The background of most blanks on a terminal the screen fills exactly; on a larger one
// the console colour's, which then also fills the terminal around the screen.
int FrameWriter::EraseBackground(const CellBytes& cells) const {
  const int console = LookOf(kConsoleAttr, false).pen.bg;
  if (columns_ != kScreenColumns || rows_ != kScreenRows) return console;
  std::array<int, 17> blanks{};  // by background, -1 to 15
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      if (ErasableAt(cells, x, y)) ++blanks[BlankBackgroundAt(cells, x, y) + 1];
    }
  }
  int best = console;
  for (int bg = -1; bg < 16; ++bg) {
    if (blanks[bg + 1] > blanks[best + 1]) best = bg;
  }
  return best;
}

// The changed cells of row y, whose wanted cells are `row`. A blank that only changes in
// what a blank does not show (its foreground, bold, blink) takes the new attribute in the
// shadow without drawing.
int FrameWriter::ChangedCells(const std::uint8_t* row, int y, Changes& changed) {
  const int start = CellOffset(1, y);
  int count = 0;
  auto compare = [&](int x) {
    const int at = 2 * (x - 1);
    const std::uint8_t code = row[at];
    const std::uint8_t attr = row[at + 1];
    const bool lit = Lit(x, y);
    const bool wasLit = y <= kScreenRows && lit_[Index(x, y)];
    const std::uint8_t shownAttr = shown_[start + at + 1];
    if (Erasable(code, attr, lit) && Erasable(shown_[start + at], shownAttr, wasLit) &&
        LookOf(attr, lit).blankBackground == LookOf(shownAttr, wasLit).blankBackground && !unknown_[Index(x, y)]) {
      shown_[start + at] = code;
      shown_[start + at + 1] = attr;
      SetLit(x, y, lit);
    } else {
      changed[count++] = x;
    }
  };
  if (unknownInRow_[y - 1] > 0 || LitRow(y)) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const int at = 2 * (x - 1);
      const bool litChanged = y <= kScreenRows && lit_[Index(x, y)] != Lit(x, y);
      if (unknown_[Index(x, y)] || litChanged || row[at] != shown_[start + at] || row[at + 1] != shown_[start + at + 1]) {
        compare(x);
      }
    }
    return count;
  }
  // Eight cells at a time; a cell that differs has bits set in its 16-bit lane, and only
  // those lanes are visited, in screen order.
  auto compareLanes = [&](std::uint64_t differ, int x) {
    while (differ != 0) {
      const int cell = LittleEndian() ? std::countr_zero(differ) / 16 : std::countl_zero(differ) / 16;
      differ &= ~(std::uint64_t{0xFFFF} << (16 * (LittleEndian() ? cell : 3 - cell)));
      compare(x + cell);
    }
  };
  for (int x = 1; x <= kScreenColumns; x += 8) {
    const int at = 2 * (x - 1);
    const std::uint64_t first = FourCells(&row[at]) ^ FourCells(&shown_[start + at]);
    const std::uint64_t second = FourCells(&row[at + 8]) ^ FourCells(&shown_[start + at + 8]);
    if ((first | second) == 0) continue;
    compareLanes(first, x);
    compareLanes(second, x + 4);
  }
  return count;
}

void FrameWriter::DrawRow(const Video& video, int y) {
  const CellBytes& cells = video.Bytes();
  Changes changed;
  const int count = ChangedCells(&cells[CellOffset(1, y)], y, changed);
  recheck_[y - 1] = false;
  for (int i = 0; i < count;) {
    const int offset = CellOffset(changed[i], y);
    const int next = ErasableAt(cells, changed[i], y) ? TryErase(video, y, changed, count, i) : i;
    if (next > i) {
      i = next;
      continue;
    }
    PutCell(changed[i], y, cells[offset], cells[offset + 1]);
    ++i;
  }
}

// The changed cells of the information row on row y (26, or 25 in its place), never
// erased. Where the terminal saves and restores its cursor with the pen, the cursor goes
// to the editing cursor first, so that after the row it comes back, pen and all, in the
// few bytes of the restore.
void FrameWriter::DrawInfoRow(const CellRow& row, int y, int cursorX, int cursorY) {
  Changes changed;
  const int count = ChangedCells(row.data(), y, changed);
  recheck_[y - 1] = false;
  if (count == 0) return;
  const bool comesBack = !caps_.saveCursor.empty() && !caps_.restoreCursor.empty() && cursorY <= kScreenRows;
  if (comesBack) {
    MoveTo(cursorX, cursorY, false);
    out_ += caps_.saveCursor;
  }
  const CursorSpot saved = cursor_;
  const std::optional<Pen> savedPen = pen_;
  for (int i = 0; i < count; ++i) PutCell(changed[i], y, row[2 * (changed[i] - 1)], row[2 * changed[i] - 1]);
  if (!comesBack) return;
  out_ += caps_.restoreCursor;
  cursor_ = saved;  // a wrap it had pending may or may not come back: still not trusted
  pen_ = savedPen;
}

// Erases the changed cells from changed[at] on that lie in one run of blanks of the
// target, if that costs less than writing them; gives the index of the first changed
// cell after what it erased, or `at` when it erased nothing.
int FrameWriter::TryErase(const Video& video, int y, const Changes& changed, int count, int at) {
  const CellBytes& cells = video.Bytes();
  const int x = changed[at];
  const int bg = BlankBackgroundAt(cells, x, y);
  if (!(bg < 0 || caps_.erasesInBackground)) return at;
  int end = x;  // the run of blanks in this background
  while (end < kScreenColumns && ErasableAt(cells, end + 1, y) && BlankBackgroundAt(cells, end + 1, y) == bg) ++end;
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
    }
    if (rows_ >= kInfoRow) ShowBlankRow(kInfoRow, bg);  // erased with the rest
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
      if (!ErasableAt(cells, x, below) || BlankBackgroundAt(cells, x, below) != bg) return false;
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
  for (int x = fromX; x <= toX && LitRow(y); ++x) SetLit(x, y, Lit(x, y));
}

// Nothing is known of what row y shows: it is compared and drawn whole next.
void FrameWriter::ForgetRow(int y) {
  for (int x = 1; x <= kScreenColumns; ++x) unknown_[Index(x, y)] = true;
  unknownInRow_[y - 1] = kScreenColumns;
  recheck_[y - 1] = true;
}

// Row y now shows blanks in background bg, as erasing left it.
void FrameWriter::ShowBlankRow(int y, int bg) {
  const int attr = blankAttr_[bg + 1];
  if (attr < 0) return ForgetRow(y);
  for (int x = 1; x <= kScreenColumns; ++x) {
    shown_[CellOffset(x, y)] = kBlank;
    shown_[CellOffset(x, y) + 1] = static_cast<std::uint8_t>(attr);
    unknown_[Index(x, y)] = false;
  }
  unknownInRow_[y - 1] = 0;
}

void FrameWriter::Known(int x, int y) {
  if (!unknown_[Index(x, y)]) return;
  unknown_[Index(x, y)] = false;
  --unknownInRow_[y - 1];
}

void FrameWriter::SetLit(int x, int y, bool lit) {
  if (y > kScreenRows || lit_[Index(x, y)] == lit) return;
  lit_[Index(x, y)] = lit;
  litInRow_[y - 1] += lit ? 1 : -1;
}

void FrameWriter::PutCell(int x, int y, std::uint8_t code, std::uint8_t attr) {
  // A terminal that wraps at once would scroll on its last cell: write it with margins off.
  const bool wrapsAtOnce = caps_.autoMargins && !caps_.pendingWrap && x == columns_ && y == rows_;
  if (wrapsAtOnce && caps_.autoMarginsOff.empty()) {
    recheck_[y - 1] = true;  // it stays undrawn rather than scroll
    return;
  }
  const bool lit = Lit(x, y);
  MoveTo(x, y, true);
  const Pen& pen = LookOf(attr, lit).pen;
  if (!pen_ || !(*pen_ == pen)) SetPen(pen);
  if (wrapsAtOnce) out_ += caps_.autoMarginsOff;
  out_ += Glyph(code, attr);
  if (wrapsAtOnce) out_ += caps_.autoMarginsOn;
  const int offset = CellOffset(x, y);
  shown_[offset] = code;
  shown_[offset + 1] = attr;
  if (unknownInRow_[y - 1] > 0) Known(x, y);
  SetLit(x, y, lit);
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
    const bool lit = y <= kScreenRows && lit_[Index(x, y)];
    if (unknown_[Index(x, y)] || !(LookOf(shown_[offset + 1], lit).pen == *pen_)) return -1;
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
