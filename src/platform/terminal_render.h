// Drawing the cell buffer on a curses terminal. Each frame writes only the cells that
// changed since the last one (kept in a shadow copy of the 4000 bytes), every code as
// its CP437 glyph in the palette's style, then places the terminal cursor on the
// buffer's cursor. The 80x25 screen sits at the top-left of a larger terminal.
#pragma once

#include <array>
#include <cstdint>

#include "platform/terminal_style.h"
#include "platform/video.h"

namespace vorlay {

class TerminalRenderer {
 public:
  // Call after curses has started (and started colour, for a palette with colours).
  explicit TerminalRenderer(Palette palette);

  // True while the terminal is at least 80x25.
  static bool Fits();
  void Draw(const Video& video);
  // The one-line request for a larger terminal, in place of the screen.
  void ShowSizeMessage();
  // The next Draw clears the terminal and paints every cell.
  void Invalidate() { valid_ = false; }

 private:
  struct Look {
    unsigned int attrs = 0;
    short pair = 0;
    bool invisible = false;
  };

  void SetUpLooks();
  short PairFor(int fg, int bg) const;
  void DrawCell(int offset, std::uint8_t code, std::uint8_t attr);
  void PlaceCursor(const Video& video);
  void SetCursorVisible(bool visible);

  Palette palette_;
  int foregrounds_;
  bool pairZeroIsWhiteOnBlack_ = false;
  std::array<Look, 256> looks_{};
  std::array<std::uint8_t, kScreenBytes> shown_{};
  bool valid_ = false;
  int cursorVisible_ = -1;
};

}  // namespace vorlay
