// The cheapest cursor move a terminal offers between two cells: the absolute move, or a
// vertical part (line feed or up/down steps, a counted move, a row address) with a
// horizontal part (CR, backspaces or right steps, a counted move, a column address, or
// the cells in between written again), or nothing at all when a glyph written at the
// last column carries the cursor to the next row by itself.
#pragma once

#include <string>

#include "terminal/terminal_caps.h"

namespace vorlay {

// Where the terminal cursor is, as far as it is known (1-based; 0 is not known).
struct CursorSpot {
  int x = 0;
  int y = 0;
  // A glyph went into the last column: the cursor stays there, and the next glyph goes
  // to column 1 of the next row. Only CR and addressing are trusted to move it from there.
  bool wrapPending = false;
};

// Writes the cells between the cursor and the target again, as the terminal shows them.
class Reprinter {
 public:
  virtual ~Reprinter() = default;
  // The bytes that write cells fromX..toX-1 of row y as they are with the pen as it is,
  // or -1 when they cannot be (unknown cells, another pen) or exceed `limit`.
  virtual int Size(int y, int fromX, int toX, int limit) const = 0;
  virtual void Append(std::string& out, int y, int fromX, int toX) const = 0;
};

class CursorMoves {
 public:
  explicit CursorMoves(const TerminalCaps& caps) : caps_(caps) {}
  CursorMoves(const CursorMoves&) = delete;
  CursorMoves& operator=(const CursorMoves&) = delete;

  // The bytes of the cheapest move from `from` to (x, y), and appending them.
  // `glyphNext`: a glyph is written right after, so a pending wrap may do the move.
  int Cost(const CursorSpot& from, int x, int y, bool glyphNext, const Reprinter* reprint) const;
  void Append(std::string& out, const CursorSpot& from, int x, int y, bool glyphNext,
              const Reprinter* reprint) const;

 private:
  enum class Vertical { kNone, kSteps, kCount, kAddress };
  enum class Horizontal { kNone, kReturn, kSteps, kCount, kAddress, kReprint, kReturnSteps, kReturnCount,
                          kReturnReprint };
  struct Plan {
    int cost = 0;
    bool absolute = false;  // the whole move by the absolute address (or home)
    Vertical vertical = Vertical::kNone;
    Horizontal horizontal = Horizontal::kNone;
  };
  struct Part {
    int cost;
    int kind;
  };

  Plan Cheapest(const CursorSpot& from, int x, int y, bool glyphNext, const Reprinter* reprint) const;
  Part CheapestVertical(int fromY, int y) const;
  Part CheapestHorizontal(const CursorSpot& from, int x, int y, int limit, const Reprinter* reprint) const;
  void AppendVertical(std::string& out, Vertical kind, int fromY, int y) const;
  void AppendHorizontal(std::string& out, Horizontal kind, int fromX, int x) const;
  int Absolute(int x, int y) const;

  const TerminalCaps& caps_;
};

}  // namespace vorlay
