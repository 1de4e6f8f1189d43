// The move chooser. The vertical and horizontal parts of a relative move are independent
// (every vertical move keeps the column), so each is chosen on its own. Parts that are
// absolute in their coordinate (CR, a column address) go first: they also end a pending
// wrap, after which the vertical part may be relative; cells written again go last, on
// the target row.
#include "terminal/cursor_moves.h"

namespace vorlay {

namespace {

// The cost of a move the terminal does not offer. It is far above the length of a real sequence,
// yet small enough that adding two or three such costs stays well inside an int.
constexpr int kImpossible = 1 << 20;

int Repeated(const std::string& step, int times) {
  return step.empty() ? kImpossible : static_cast<int>(step.size()) * times;
}

// The size is asked for the actual number, since a parameter written in decimal takes more bytes
// as it grows.
int Counted(const ParamString& move, int count) {
  return move.Present() ? static_cast<int>(move.Size(count)) : kImpossible;
}

void AppendRepeated(std::string& out, const std::string& step, int times) {
  for (int i = 0; i < times; ++i) out += step;
}

}  // namespace

// Append must make the same choice between home and moveTo, or the cost would not match the bytes
// written. Parameters are zero-based with the row first: cell (10, 5) passes 4, 9.
int CursorMoves::Absolute(int x, int y) const {
  if (x == 1 && y == 1 && !caps_.home.empty()) return static_cast<int>(caps_.home.size());
  return caps_.moveTo.Present() ? static_cast<int>(caps_.moveTo.Size(y - 1, x - 1)) : kImpossible;
}

CursorMoves::Part CursorMoves::CheapestVertical(int fromY, int y) const {
  Part best{0, static_cast<int>(Vertical::kNone)};
  if (fromY == y) return best;
  auto consider = [&](int cost, Vertical kind) {
    // The strict comparison keeps the earlier candidate on a tie. With a one-byte down and a
    // four-byte counted move, four rows down still go as steps, and five go counted.
    if (cost < best.cost) best = {cost, static_cast<int>(kind)};
  };
  // The zero cost above holds just for staying on the row; from here a candidate has to beat
  // kImpossible.
  best.cost = kImpossible;
  const int count = y > fromY ? y - fromY : fromY - y;
  consider(Repeated(y > fromY ? caps_.down : caps_.up, count), Vertical::kSteps);
  consider(Counted(y > fromY ? caps_.moveDown : caps_.moveUp, count), Vertical::kCount);
  consider(Counted(caps_.row, y - 1), Vertical::kAddress);
  return best;
}

// From a pending wrap only CR and the column address are trusted; they go out before any
// vertical part, so that one starts from a known column.
CursorMoves::Part CursorMoves::CheapestHorizontal(const CursorSpot& from, int x, int y, int limit,
                                                  const Reprinter* reprint) const {
  Part best{kImpossible, static_cast<int>(Horizontal::kNone)};
  auto consider = [&](int cost, Horizontal kind) {
    if (cost < best.cost) best = {cost, static_cast<int>(kind)};
  };
  // Rewriting cells moves the cursor right, so the target must lie beyond fromX. The size limit is
  // what is left after `before` bytes: with a best cost of 6, a limit of 9 and a CR of 1 byte, the
  // reprinter gets 5.
  auto reprinted = [&](int fromX, int before) {
    if (reprint == nullptr || x <= fromX) return kImpossible;
    const int size = reprint->Size(y, fromX, x, (best.cost < limit ? best.cost : limit) - before);
    return size < 0 ? kImpossible : before + size;
  };
  // Steps, counted moves and a plain reprint all start from the present column, so it must be
  // known and no wrap may be pending.
  const bool relative = from.x > 0 && !from.wrapPending;
  if (relative && from.x == x) consider(0, Horizontal::kNone);
  if (relative && x < from.x) {
    consider(Repeated(caps_.left, from.x - x), Horizontal::kSteps);
    consider(Counted(caps_.moveLeft, from.x - x), Horizontal::kCount);
  }
  if (relative && x > from.x) {
    consider(Repeated(caps_.right, x - from.x), Horizontal::kSteps);
    consider(Counted(caps_.moveRight, x - from.x), Horizontal::kCount);
  }
  consider(Counted(caps_.column, x - 1), Horizontal::kAddress);
  // CR leads to column 1 from anywhere, so these routes also serve an unknown column or a pending
  // wrap.
  if (!caps_.carriageReturn.empty()) {
    const int back = static_cast<int>(caps_.carriageReturn.size());
    if (x == 1) consider(back, Horizontal::kReturn);
    if (x > 1) {
      consider(back + Repeated(caps_.right, x - 1), Horizontal::kReturnSteps);
      consider(back + Counted(caps_.moveRight, x - 1), Horizontal::kReturnCount);
      consider(reprinted(1, back), Horizontal::kReturnReprint);
    }
  }
  // Reprints are considered after the other moves of their kind, so that the best cost so far can
  // tighten their limit.
  if (relative) consider(reprinted(from.x, 0), Horizontal::kReprint);
  return best;
}

CursorMoves::Plan CursorMoves::Cheapest(const CursorSpot& from, int x, int y, bool glyphNext,
                                        const Reprinter* reprint) const {
  // Both early returns give an empty Plan: cost 0, not absolute, both parts kNone, for which
  // Append writes nothing.
  if (from.wrapPending && from.y > 0) {
    if (glyphNext && x == 1 && y == from.y + 1) return {};  // the glyph wraps there by itself
    if (!glyphNext && x == from.x && y == from.y) return {};  // it shows on the last column already
  }
  Plan best{Absolute(x, y), true};
  // With the row unknown no vertical part can be worked out, so the absolute move is the one
  // answer.
  if (from.y <= 0) return best;
  const Part vertical = CheapestVertical(from.y, y);
  if (vertical.cost >= best.cost) return best;
  // The horizontal part may spend what the vertical one leaves: with an absolute move of 8 bytes
  // and a vertical part of 3, it has to cost less than 5. On a tie the absolute move stays.
  const Part horizontal = CheapestHorizontal(from, x, y, best.cost - vertical.cost, reprint);
  if (vertical.cost + horizontal.cost < best.cost) {
    best = {vertical.cost + horizontal.cost, false, static_cast<Vertical>(vertical.kind),
            static_cast<Horizontal>(horizontal.kind)};
  }
  return best;
}

int CursorMoves::Cost(const CursorSpot& from, int x, int y, bool glyphNext, const Reprinter* reprint) const {
  return Cheapest(from, x, y, glyphNext, reprint).cost;
}

// Runs the same choice as Cost, so for equal arguments and unchanged reprinter state it appends as
// many bytes as Cost gave.
void CursorMoves::Append(std::string& out, const CursorSpot& from, int x, int y, bool glyphNext,
                         const Reprinter* reprint) const {
  const Plan plan = Cheapest(from, x, y, glyphNext, reprint);
  if (plan.absolute) {
    if (x == 1 && y == 1 && !caps_.home.empty()) {
      out += caps_.home;
    } else {
      caps_.moveTo.Append(out, y - 1, x - 1);
    }
    return;
  }
  // Reprinted cells belong to row y, so they must wait until the vertical part has brought the
  // cursor there.
  const bool last = plan.horizontal == Horizontal::kReprint || plan.horizontal == Horizontal::kReturnReprint;
  // The CR of this route still goes out before the vertical part, because it ends a pending wrap.
  if (plan.horizontal == Horizontal::kReturnReprint) out += caps_.carriageReturn;
  if (!last) AppendHorizontal(out, plan.horizontal, from.x, x);
  AppendVertical(out, plan.vertical, from.y, y);
  // The reprinter cannot be null here: without one, both reprint routes cost kImpossible and are
  // not chosen.
  if (plan.horizontal == Horizontal::kReprint) reprint->Append(out, y, from.x, x);
  if (plan.horizontal == Horizontal::kReturnReprint) reprint->Append(out, y, 1, x);
}

void CursorMoves::AppendVertical(std::string& out, Vertical kind, int fromY, int y) const {
  const int count = y > fromY ? y - fromY : fromY - y;
  switch (kind) {
    case Vertical::kNone:
      break;
    case Vertical::kSteps:
      AppendRepeated(out, y > fromY ? caps_.down : caps_.up, count);
      break;
    case Vertical::kCount:
      (y > fromY ? caps_.moveDown : caps_.moveUp).Append(out, count);
      break;
    case Vertical::kAddress:
      caps_.row.Append(out, y - 1);
      break;
  }
}

void CursorMoves::AppendHorizontal(std::string& out, Horizontal kind, int fromX, int x) const {
  switch (kind) {
    // Append writes the reprint routes itself, as their bytes fall on both sides of, or after, the
    // vertical part.
    case Horizontal::kNone:
    case Horizontal::kReprint:
    case Horizontal::kReturnReprint:
      break;
    case Horizontal::kReturn:
      out += caps_.carriageReturn;
      break;
    case Horizontal::kSteps:
      AppendRepeated(out, x < fromX ? caps_.left : caps_.right, x < fromX ? fromX - x : x - fromX);
      break;
    case Horizontal::kCount:
      (x < fromX ? caps_.moveLeft : caps_.moveRight).Append(out, x < fromX ? fromX - x : x - fromX);
      break;
    case Horizontal::kAddress:
      caps_.column.Append(out, x - 1);
      break;
    // Counted from column 1, where CR leaves the cursor, and not from fromX: column 5 takes CR and
    // four right steps.
    case Horizontal::kReturnSteps:
      out += caps_.carriageReturn;
      AppendRepeated(out, caps_.right, x - 1);
      break;
    case Horizontal::kReturnCount:
      out += caps_.carriageReturn;
      caps_.moveRight.Append(out, x - 1);
      break;
  }
}

}  // namespace vorlay
