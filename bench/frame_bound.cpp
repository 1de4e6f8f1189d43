// The bound's search: for each row with changes, the states a terminal can be in after
// each changed cell (cursor, pen, bytes so far), keeping the cheapest few.
#include "frame_bound.h"

#include <algorithm>
#include <functional>
#include <string>

namespace vorlay::bench {

namespace {

using e2e::IsPlainBlank;
using e2e::LookAlike;
using e2e::ScreenCell;

constexpr int kWidth = 80;
constexpr int kDesignRows = 25;
constexpr int kSaveOrRestore = 2;  // ESC 7, ESC 8
constexpr int kStatesKept = 48;
constexpr int kLongestReprint = 8;  // more cells always cost more than the longest address

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// "ESC [ n X" and the like; one step may leave the count out.
int Counted(int count) { return count == 1 ? 3 : 3 + Digits(count); }

struct Spot {
  int x = 0;  // 0: not known
  int y = 0;
  bool pending = false;  // a glyph went into the last column
};

struct State {
  Spot spot;
  std::optional<ScreenCell> pen;
  long cost = 0;
  bool saved = false;  // the cursor was saved where it is to end up: a restore takes it there
};

bool SamePen(const ScreenCell& a, const ScreenCell& b) {
  return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.underline == b.underline &&
         a.reverse == b.reverse;
}

int ColourLength(int colour, bool background) {
  if (colour < 0) return 2;                 // 39, 49
  if (colour < 8) return 2;                 // 3x, 4x
  if (colour < 16) return background ? 3 : 2;  // 10x, 9x
  if (colour < 256) return 5 + Digits(colour);  // 38;5;n
  // 38;2;r;g;b
  return 7 + Digits(colour >> 16 & 0xFF) + Digits(colour >> 8 & 0xFF) + Digits(colour & 0xFF);
}

int SequenceLength(const std::vector<int>& parameters) {
  if (parameters.empty()) return 0;
  int length = 3 + static_cast<int>(parameters.size()) - 1;
  for (int parameter : parameters) length += parameter;
  return length;
}

// The shortest SGR sequence from `from` (nothing: not known) to the look of `to`.
int SgrCost(const std::optional<ScreenCell>& from, const ScreenCell& to) {
  if (from && SamePen(*from, to)) return 0;
  std::vector<int> afterReset = {1};
  if (to.fg >= 0) afterReset.push_back(ColourLength(to.fg, false));
  if (to.bg >= 0) afterReset.push_back(ColourLength(to.bg, true));
  const bool flags[] = {to.bold, to.blink, to.underline, to.reverse};
  for (bool on : flags) {
    if (on) afterReset.push_back(1);
  }
  if (!from) return SequenceLength(afterReset);
  std::vector<int> changes;
  if (from->fg != to.fg) changes.push_back(ColourLength(to.fg, false));
  if (from->bg != to.bg) changes.push_back(ColourLength(to.bg, true));
  const std::pair<bool, bool> switches[] = {
      {from->bold, to.bold}, {from->blink, to.blink}, {from->underline, to.underline}, {from->reverse, to.reverse}};
  for (const auto& [was, is] : switches) {
    if (was != is) changes.push_back(is ? 1 : 2);
  }
  return std::min(SequenceLength(changes), SequenceLength(afterReset));
}

class Search {
 public:
  explicit Search(const Cells& after) : after_(after), height_(static_cast<int>(after.size()) / kWidth) {}

  long Run(const Before& before, std::optional<std::pair<int, int>> cursor) {
    std::vector<State> states = {State{Spot{before.cursorX, before.cursorY, false}, before.pen, 0}};
    for (int y = 1; y <= height_ && !states.empty(); ++y) {
      std::vector<int> changed;
      for (int x = 1; x <= kWidth; ++x) {
        if (before.cells == nullptr || !LookAlike((*before.cells)[Index(x, y)], Cell(x, y))) changed.push_back(x);
      }
      if (changed.empty()) continue;
      if (cursor && y > kDesignRows) SaveAt(states, *cursor);
      states = Row(states, y, changed);
    }
    states.insert(states.end(), finished_.begin(), finished_.end());
    long best = -1;
    for (const State& state : states) {
      long cost = state.cost;
      if (cursor) cost += state.saved ? kSaveOrRestore : Move(state, cursor->first, cursor->second, false);
      if (best < 0 || cost < best) best = cost;
    }
    return best;
  }

 private:
  static int Index(int x, int y) { return (y - 1) * kWidth + x - 1; }
  const ScreenCell& Cell(int x, int y) const { return after_[Index(x, y)]; }

  // Before the information row each state may first go to where the cursor ends up and
  // save it (and the pen) there, so that after the row a restore brings it back.
  void SaveAt(std::vector<State>& states, std::pair<int, int> cursor) const {
    const std::size_t count = states.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (states[i].saved) continue;
      State saved = states[i];
      saved.cost += Move(saved, cursor.first, cursor.second, false) + kSaveOrRestore;
      saved.spot = Spot{cursor.first, cursor.second, false};
      saved.saved = true;
      states.push_back(saved);
    }
  }

  std::vector<State> Row(const std::vector<State>& in, int y, const std::vector<int>& changed) {
    const int count = static_cast<int>(changed.size());
    std::vector<std::vector<State>> at(count + 1);
    at[0] = in;
    for (int i = 0; i < count; ++i) {
      Prune(at[i]);
      for (const State& state : at[i]) {
        Print(state, changed[i], y, at[i + 1]);
        Erase(state, changed, i, y, at);
      }
    }
    Prune(at[count]);
    return at[count];
  }

  void Print(const State& state, int x, int y, std::vector<State>& next) const {
    const ScreenCell& cell = Cell(x, y);
    State printed = state;
    printed.cost += Move(state, x, y, true);
    if (!PrintsAlike(state.pen, cell)) {
      printed.cost += SgrCost(state.pen, cell);
      printed.pen = cell;
    }
    printed.cost += static_cast<long>(e2e::Utf8(cell.ch).size());
    printed.spot = x < kWidth ? Spot{x + 1, y, false} : Spot{x, y, true};
    next.push_back(printed);
  }

  // Erasing from changed[i] over the run of blanks of one background it starts.
  void Erase(const State& state, const std::vector<int>& changed, int i, int y, std::vector<std::vector<State>>& at) {
    const int x = changed[i];
    if (!IsPlainBlank(Cell(x, y))) return;
    const int bg = Cell(x, y).bg;
    int end = x;
    while (end < kWidth && IsPlainBlank(Cell(end + 1, y)) && Cell(end + 1, y).bg == bg) ++end;
    ScreenCell pen = state.pen ? *state.pen : ScreenCell{};
    pen.bg = bg;
    pen.underline = pen.reverse = false;
    State erased{Spot{x, y, false}, pen, state.cost + Move(state, x, y, false) + SgrCost(state.pen, pen)};
    const long start = erased.cost;
    const int count = static_cast<int>(changed.size());
    for (int j = i; j < count && changed[j] <= end; ++j) {
      erased.cost = start + Counted(changed[j] - x + 1);
      at[j + 1].push_back(erased);
    }
    if (end < kWidth) return;
    erased.cost = start + 3;
    at[count].push_back(erased);
    if (BlankBelow(y, bg)) finished_.push_back(erased);
  }

  bool BlankBelow(int y, int bg) const {
    for (int row = y + 1; row <= height_; ++row) {
      for (int x = 1; x <= kWidth; ++x) {
        if (!IsPlainBlank(Cell(x, row)) || Cell(x, row).bg != bg) return false;
      }
    }
    return true;
  }

  static bool PrintsAlike(const std::optional<ScreenCell>& pen, const ScreenCell& cell) {
    if (!pen) return false;
    ScreenCell printed = *pen;
    printed.ch = cell.ch;
    return LookAlike(printed, cell);
  }

  // Writing cells fromX..toX-1 of row y again with the pen as it is, or -1.
  int Reprint(const State& state, int fromX, int toX, int y) const {
    if (toX - fromX > kLongestReprint) return -1;
    int bytes = 0;
    for (int x = fromX; x < toX; ++x) {
      if (!PrintsAlike(state.pen, Cell(x, y))) return -1;
      bytes += static_cast<int>(e2e::Utf8(Cell(x, y).ch).size());
    }
    return bytes;
  }

  int Move(const State& state, int x, int y, bool glyphNext) const {
    const Spot& from = state.spot;
    if (from.pending && glyphNext && x == 1 && y == from.y + 1) return 0;
    if (from.x == x && from.y == y && (!from.pending || !glyphNext)) return 0;
    const int absolute = x == 1 && y == 1 ? 3 : 4 + Digits(y) + Digits(x);
    if (from.y == 0) return absolute;
    const int rows = y > from.y ? y - from.y : from.y - y;
    int vertical = 0;
    if (y > from.y) vertical = std::min(rows, Counted(rows));        // LF, CUD
    if (y < from.y) vertical = std::min(3 * rows, Counted(rows));    // CUU
    if (y != from.y) vertical = std::min(vertical, 3 + Digits(y));  // VPA
    auto better = [](int a, int b) { return b >= 0 && b < a ? b : a; };
    int horizontal = 3 + Digits(x);  // CHA
    const int afterReturn = x == 1 ? 0 : better(std::min(3 * (x - 1), Counted(x - 1)), Reprint(state, 1, x, y));
    horizontal = std::min(horizontal, 1 + afterReturn);  // CR and on
    if (from.x > 0 && !from.pending) {
      const int columns = x > from.x ? x - from.x : from.x - x;
      if (x == from.x) horizontal = 0;
      if (x < from.x) horizontal = std::min({horizontal, columns, Counted(columns)});  // BS, CUB
      if (x > from.x) {
        horizontal = better(std::min({horizontal, 3 * columns, Counted(columns)}), Reprint(state, from.x, x, y));
      }
    }
    return std::min(absolute, vertical + horizontal);
  }

  static void Prune(std::vector<State>& states) {
    std::sort(states.begin(), states.end(), [](const State& a, const State& b) { return a.cost < b.cost; });
    std::vector<State> kept;
    for (const State& state : states) {
      const bool seen = std::any_of(kept.begin(), kept.end(), [&](const State& k) {
        return k.spot.x == state.spot.x && k.spot.y == state.spot.y && k.spot.pending == state.spot.pending &&
               k.saved == state.saved && k.pen.has_value() == state.pen.has_value() &&
               (!k.pen || SamePen(*k.pen, *state.pen));
      });
      if (!seen) kept.push_back(state);
      if (static_cast<int>(kept.size()) == kStatesKept) break;
    }
    states = std::move(kept);
  }

  const Cells& after_;
  int height_;  // 25, or 26 and more where the information row shows
  std::vector<State> finished_;  // ED has drawn the rest of the screen
};

}  // namespace

long FrameBound(const Before& before, const Cells& after, std::optional<std::pair<int, int>> cursor) {
  return Search(after).Run(before, cursor);
}

}  // namespace vorlay::bench
