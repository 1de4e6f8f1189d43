// The bytes of one frame: what brings the terminal from what it shows now to the cell
// buffer's screen, with the cursor on the buffer's cursor. It keeps a shadow of the cells
// the terminal shows, its pen and its cursor. Only rows whose version changed since they
// were drawn are compared with the shadow, so a frame costs what changed; changed cells
// go out in screen order with the cheapest cursor moves, pen changes and erasing the
// terminal offers. Pure: the terminal's strings come in as TerminalCaps.
// Two decisions have one place each: which rows a frame compares (RowToDraw), and how a
// cell looks, by its attribute (the tables the constructor fills: pens_, invisible_,
// blankBackground_). A look that depends on more than the attribute must reach the
// shadow too, or a row it changes is never compared again.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "cells/video.h"
#include "terminal/cursor_moves.h"
#include "terminal/pen_changes.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_style.h"

namespace vorlay {

class FrameWriter : private Reprinter {
 public:
  FrameWriter(TerminalCaps caps, Palette palette);
  FrameWriter(const FrameWriter&) = delete;
  FrameWriter& operator=(const FrameWriter&) = delete;

  // The bytes that show `video` on a terminal of `columns` x `rows` (at least 80x25) and
  // put the cursor on its cursor; row 26 leaves the cursor where drawing ends. They stay
  // valid until the next call.
  const std::string& Frame(const Video& video, int columns, int rows);
  // The one-line request for a larger terminal; empty when it already shows for this size.
  std::string SizeMessage(int columns, int rows);
  // Nothing the terminal shows is known any more: the next frame clears and paints it all.
  void Invalidate();
  // Someone else has just reset the terminal's pen (sgr0): the next frame need not.
  void PenWasReset();

 private:
  using Changes = std::array<int, kScreenColumns>;  // changed columns of a row, in order
  static constexpr int kNotErasable = -2;

  int Size(int y, int fromX, int toX, int limit) const override;
  void Append(std::string& out, int y, int fromX, int toX) const override;

  void ForgetScreen();
  bool RowToDraw(const Video& video, int y) const;
  void Begin(const Video& video);
  int EraseBackground(const CellBytes& cells) const;
  int ChangedCells(const CellBytes& cells, int y, Changes& changed);
  void DrawRow(const Video& video, int y);
  int TryErase(const Video& video, int y, const Changes& changed, int count, int at);
  int PrintCost(const Changes& changed, int from, int to, int y) const;
  bool RowsBelowBlankIn(const CellBytes& cells, int y, int bg) const;
  void Show(const CellBytes& cells, int y, int fromX, int toX);
  void Known(int x, int y);
  void PutCell(int x, int y, std::uint8_t code, std::uint8_t attr);
  void MoveTo(int x, int y, bool glyphNext);
  void SetPen(const Pen& pen);

  // A blank that shows nothing but its background, as an erased cell does.
  bool Erasable(std::uint8_t code, std::uint8_t attr) const {
    return (code == kBlank || code == 0 || invisible_[attr]) && blankBackground_[attr] != kNotErasable;
  }
  const std::string& Glyph(std::uint8_t code, std::uint8_t attr) const {
    return caps_.glyphs[invisible_[attr] ? kBlank : code];
  }

  TerminalCaps caps_;
  CursorMoves moves_;
  PenChanges penChanges_;
  Palette palette_;
  std::array<Pen, 256> pens_;  // the pen of each attribute in this palette
  std::bitset<256> invisible_;
  std::array<int, 256> blankBackground_;  // what a blank shows in each attribute, or kNotErasable
  std::string out_;

  // The terminal's state as far as it is known.
  int columns_ = 0;
  int rows_ = 0;
  bool valid_ = false;
  CellBytes shown_{};
  std::bitset<kScreenBytes / 2> unknown_;  // cells whose look is not known
  std::array<int, kScreenRows> unknownInRow_{};
  std::array<std::uint64_t, kScreenRows> drawnVersion_{};
  std::bitset<kScreenRows> recheck_;  // rows to compare whatever their version
  int outsideBackground_ = -1;  // what the terminal beyond the 80x25 screen was cleared to
  std::optional<Pen> pen_;
  CursorSpot cursor_;
  int messageColumns_ = 0;
  int messageRows_ = 0;
};

}  // namespace vorlay
