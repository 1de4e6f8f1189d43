// The fewest bytes that bring a terminal of 80 columns (25 rows, or more where row 26 shows
// the information row) with xterm's strings from one screen to another, read from what
// libvterm shows before and after. Cells that change look are drawn in screen order; the
// bound is their glyphs' bytes plus the shortest SGR changes, cursor moves and erases
// between them, chosen by a search over each row:
//   moves   CR, LF, BS, CUU/CUD/CUF/CUB one step or counted, CHA/VPA, CUP (or home), the
//           cells in between written again, or none after a glyph in the last column
//   erases  ECH over a run of blanks of one background, EL to the end of the row, ED to
//           the end of the screen (erased cells take the pen's background)
//   SGR     changing only what differs (22/24/25/27 and 39/49 switch off) or 0 and all
//           that is wanted, in one sequence; each colour in the form the terminal shows it
//           by (30-37 and 90-97, 38;5;n, 38;2;r;g;b, and 48 likewise)
//   return  from row 26: the cursor saved (DECSC) where it is to end up before the row, and
//           restored (DECRC) after it; within the 25 rows the bound does not count on
//           saving, nor does the writer use it there
// Mode switches (the alternate screen, keypad mode, cursor visibility) are not drawing and
// are counted apart by the caller.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "support/vterm_screen.h"

namespace vorlay::bench {

using Cells = std::vector<e2e::ScreenCell>;  // 80 columns, row by row

// What the terminal shows before a frame, as far as the program can know it.
struct Before {
  const Cells* cells = nullptr;  // nothing: the cells are not known (start-up)
  int cursorX = 0;               // 1-based; 0: not known
  int cursorY = 0;
  std::optional<e2e::ScreenCell> pen;  // nothing: not known
};

// The bound for drawing `after`, leaving the cursor on `cursor` (nothing: hidden).
long FrameBound(const Before& before, const Cells& after, std::optional<std::pair<int, int>> cursor);

}  // namespace vorlay::bench
