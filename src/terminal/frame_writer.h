// The bytes of one frame: what brings the terminal from what it shows now to the cell
// buffer's screen, with the cursor on the buffer's cursor. It keeps a shadow of the cells
// the terminal shows, its pen and its cursor. Only rows whose version changed since they
// were drawn are compared with the shadow, so a frame costs what changed; changed cells
// go out in screen order with the cheapest cursor moves, pen changes and erasing the
// terminal offers. Pure: the terminal's strings come in as TerminalCaps.
// Two decisions have one place each: which rows a frame compares (RowsToDraw, which a
// moved highlight reaches through Relight), and how a cell looks (LookOf, by its
// attribute and whether the highlight covers it, from the table DecideLooks fills for what
// the video's attribute bit 7 shows).
// The shadow keeps both what a cell holds and whether it was shown highlighted.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "cells/presentation.h"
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

  // The bytes that show `video` with `extras` on a terminal of `columns` x `rows` (at
  // least 80x25) and put the cursor on its cursor; row 26 leaves the cursor where drawing
  // ends. The information row is drawn as row 26 when the terminal has that row; the
  // highlight shows its cells in reverse video. The bytes stay valid until the next call.
  const std::string& Frame(const Video& video, const Presentation& extras, int columns, int rows);
  // The one-line request for a larger terminal; empty when it already shows for this size.
  std::string SizeMessage(int columns, int rows);
  // Nothing the terminal shows is known any more: the next frame clears and paints it all.
  void Invalidate();
  // Someone else has just reset the terminal's pen (sgr0): the next frame need not.
  void PenWasReset();

  static constexpr int kInfoRow = kScreenRows + 1;

 private:
  using Changes = std::array<int, kScreenColumns>;  // changed columns of a row, in order
  static constexpr int kNotErasable = -2;
  static constexpr int kShadowRows = kInfoRow;  // the design's rows and the information row
  static constexpr int kShadowCells = kScreenColumns * kShadowRows;
  static constexpr int kDesignCells = kScreenColumns * kScreenRows;

  // How a cell of one attribute looks, plain or highlighted.
  struct Look {
    Pen pen;
    bool invisible = false;  // the glyph is not shown: a blank in its place
    int blankBackground = kNotErasable;  // what a blank shows, or kNotErasable
  };

  int Size(int y, int fromX, int toX, int limit) const override;
  void Append(std::string& out, int y, int fromX, int toX) const override;

  void DecideLooks(bool ice);
  void ForgetScreen();
  void Relight(const std::optional<CellRect>& highlight);
  std::uint32_t RowsToDraw(const Video& video) const;
  void Begin(const Video& video);
  int EraseBackground(const CellBytes& cells) const;
  int ChangedCells(const std::uint8_t* row, int y, Changes& changed);
  void DrawRow(const Video& video, int y);
  void DrawInfoRow(const CellRow& row, int y, int cursorX, int cursorY);
  int TryErase(const Video& video, int y, const Changes& changed, int count, int at);
  int PrintCost(const Changes& changed, int from, int to, int y) const;
  bool RowsBelowBlankIn(const CellBytes& cells, int y, int bg) const;
  void Show(const CellBytes& cells, int y, int fromX, int toX);
  void ForgetRow(int y);
  void ShowBlankRow(int y, int bg);
  void Known(int x, int y);
  void SetLit(int x, int y, bool lit);
  void PutCell(int x, int y, std::uint8_t code, std::uint8_t attr);
  void MoveTo(int x, int y, bool glyphNext);
  void SetPen(const Pen& pen);

  static int Index(int x, int y) { return (y - 1) * kScreenColumns + x - 1; }
  // Whether the highlight covers (x, y) in this frame; the information row never is.
  bool Lit(int x, int y) const { return highlight_ && y <= kScreenRows && highlight_->Contains(x, y); }
  // Rows where a cell may be shown or wanted highlighted: compared cell by cell.
  bool LitRow(int y) const {
    return y <= kScreenRows && (litInRow_[y - 1] > 0 || (highlight_ && highlight_->y1 <= y && y <= highlight_->y2));
  }
  const Look& LookOf(std::uint8_t attr, bool lit) const { return looks_[lit ? 1 : 0][attr]; }
  // A blank that shows nothing but its background, as an erased cell does.
  bool Erasable(std::uint8_t code, std::uint8_t attr, bool lit) const {
    const Look& look = LookOf(attr, lit);
    return (code == kBlank || code == 0 || look.invisible) && look.blankBackground != kNotErasable;
  }
  bool ErasableAt(const CellBytes& cells, int x, int y) const {
    const int offset = CellOffset(x, y);
    return Erasable(cells[offset], cells[offset + 1], Lit(x, y));
  }
  int BlankBackgroundAt(const CellBytes& cells, int x, int y) const {
    return LookOf(cells[CellOffset(x, y) + 1], Lit(x, y)).blankBackground;
  }
  const std::string& Glyph(std::uint8_t code, std::uint8_t attr) const {
    return caps_.glyphs[LookOf(attr, false).invisible ? kBlank : code];
  }

  TerminalCaps caps_;
  CursorMoves moves_;
  PenChanges penChanges_;
  Palette palette_;
  std::array<std::array<Look, 256>, 2> looks_;  // by highlight (0 plain, 1 lit), then attribute
  bool ice_ = false;  // the looks are those of iCE colours
  std::array<int, 17> blankAttr_;  // an attribute whose blank shows each background (-1 to 15), or -1
  std::string out_;

  // The terminal's state as far as it is known.
  int columns_ = 0;
  int rows_ = 0;
  bool valid_ = false;
  std::array<std::uint8_t, 2 * kShadowCells> shown_{};
  std::bitset<kShadowCells> unknown_;  // cells whose look is not known
  std::array<int, kShadowRows> unknownInRow_{};
  std::bitset<kDesignCells> lit_;  // cells shown highlighted
  std::array<int, kScreenRows> litInRow_{};
  WriteMark drawnMark_ = 0;  // every row was drawn as the buffer was at this mark
  std::bitset<kShadowRows> recheck_;  // rows to compare whatever their version
  int outsideBackground_ = -1;  // what the terminal beyond the 80x25 screen was cleared to
  std::optional<Pen> pen_;
  CursorSpot cursor_;
  int messageColumns_ = 0;
  int messageRows_ = 0;
  // The highlight of the frame being drawn, and where `Lit` finds it.
  std::optional<CellRect> highlight_;
};

}  // namespace vorlay
