// The pen of a terminal (colours and attributes that the next glyph gets) and the
// fewest bytes that change it. On a terminal whose strings are plain SGR sequences the
// changes go out merged into one sequence, choosing between switching off just what must
// go (SGR 22/24/25/27, default colours 39/49) and a reset followed by what is wanted.
// Every string is taken apart once, when the terminal's strings arrive.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "terminal/terminal_caps.h"
#include "terminal/terminal_style.h"

namespace vorlay {

struct Pen {
  int fg = -1;  // colour slot; -1 the terminal's own
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The pen that shows a style (an invisible cell is a blank in the plain pen).
Pen PenOf(const CellStyle& style);

class PenChanges {
 public:
  explicit PenChanges(const TerminalCaps& caps);
  PenChanges(const PenChanges&) = delete;
  PenChanges& operator=(const PenChanges&) = delete;

  // Appends what turns `from` into `to`; from an unknown pen (nothing) it starts with the
  // terminal's whole reset string.
  void Append(std::string& out, const std::optional<Pen>& from, const Pen& to) const;

 private:
  // One string to send: SGR parameters to merge with their neighbours, or bytes as they are.
  struct Piece {
    std::string bytes;
    bool sgr = false;
  };
  // The pieces of one change, in order.
  class Pieces {
   public:
    void Add(const Piece& piece) {
      if (!piece.bytes.empty()) items_[count_++] = &piece;
    }
    std::size_t Size() const;
    void AppendTo(std::string& out) const;

   private:
    std::array<const Piece*, 12> items_{};
    int count_ = 0;
  };

  static Piece Of(const std::string& capability);
  void AddSwitchedOn(Pieces& pieces, const Pen& from, const Pen& to) const;
  bool Incremental(Pieces& pieces, const Pen& from, const Pen& to) const;

  Piece resetOnce_;  // what the reset string sends besides its SGR sequence
  Piece reset_;      // the reset as a frame sends it
  Piece bold_;
  Piece blink_;
  Piece underline_;
  Piece reverse_;
  std::array<Piece, 16> foreground_;
  std::array<Piece, 16> background_;
  bool ecma48_ = false;  // every pen string is plain SGR, so the "off" parameters exist too
};

}  // namespace vorlay
