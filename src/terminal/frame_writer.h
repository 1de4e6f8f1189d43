// The bytes of one frame: what brings the terminal from what it shows now to the cell
// buffer's screen, with the cursor on the buffer's cursor. It keeps a shadow of the cells
// the terminal shows, its colours and attributes (the pen) and its cursor, so a frame
// sends only changed cells, moves the cursor the short way and changes the pen only when
// a cell needs it. Pure: the terminal's strings come in as TerminalCaps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "cells/presentation.h"
#include "cells/video.h"
#include "terminal/terminal_style.h"

namespace vorlay {

// What the frame writer needs to know of a terminal (from terminfo, or made up in tests).
struct TerminalCaps {
  std::function<std::string(int x, int y)> moveTo;   // 1-based column and row
  std::function<std::string(int count)> moveRight;   // empty result when it has none
  std::function<std::string(int colour)> foreground;
  std::function<std::string(int colour)> background;
  std::string reset;  // all attributes and colours off
  std::string bold;
  std::string blink;
  std::string underline;
  std::string reverse;
  std::string clear;  // clears the whole terminal, cursor home
  std::string autoMarginsOff;
  std::string autoMarginsOn;
  std::string saveCursor;     // with the pen; empty when the terminal has none
  std::string restoreCursor;
  bool autoMargins = true;
  bool pendingWrap = true;      // after the last column the cursor waits before wrapping
  bool backColourErase = false;  // clearing fills with the current background colour
  std::array<std::string, 256> glyphs;  // each code's glyph in the terminal's encoding
};

class FrameWriter {
 public:
  FrameWriter(TerminalCaps caps, Palette palette);

  // The bytes that show `cells` on a terminal of `columns` x `rows` (at least 80x25) and
  // put the cursor on (cursorX, cursorY); row 26 leaves the cursor where it ends up. The
  // information row is one more row of cells, drawn as row 26 when the terminal has it;
  // the highlight shows its cells in reverse video.
  std::string Frame(const std::array<std::uint8_t, kScreenBytes>& cells, const Presentation& extras,
                    int cursorX, int cursorY, int columns, int rows);
  // The one-line request for a larger terminal; empty when it already shows for this size.
  std::string SizeMessage(int columns, int rows);
  // Nothing the terminal shows is known any more: the next frame clears and paints it all.
  void Invalidate();

 private:
  struct Pen {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool underline = false;
    bool reverse = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };

  void Begin(std::string& out);
  void MoveTo(std::string& out, int x, int y);
  bool ReprintGap(std::string& out, int x, int y);
  void SetPen(std::string& out, const Pen& pen);
  void PutCell(std::string& out, int index, std::uint8_t code, std::uint8_t attr, bool lit);
  void PutInfoRow(std::string& out, const CellRow& row, int cursorX, int cursorY);
  Pen PenFor(std::uint8_t attr, bool lit) const;

  TerminalCaps caps_;
  Palette palette_;
  int columns_ = 0;
  int rows_ = 0;
  // The design's cells and the information row below them.
  static constexpr int kCells = kScreenColumns * (kScreenRows + 1);
  // The terminal's state as far as it is known; lit: shown highlighted.
  std::array<std::uint8_t, 2 * kCells> shown_{};
  std::array<bool, kCells> known_{};
  std::array<bool, kCells> lit_{};
  bool valid_ = false;
  Pen pen_{};
  bool penKnown_ = false;
  int cursorX_ = 0;  // 0: not known
  int cursorY_ = 0;
  bool wrapPending_ = false;  // the cursor waits after the last column of row cursorY_
  int messageColumns_ = 0;
  int messageRows_ = 0;
};

}  // namespace vorlay
