// The information row below the design (row 26): the mode at the left; at the right the
// file and record ("bbs.scr 2/5", "untitled"), with "recovery off" before it when no
// copy of unsaved work is kept and "iCE" when attribute bit 7 shows as a bright background
// (not blink), then a mark when something is unsaved, the current
// attribute as a swatch with its two hex digits, the cursor's column and row, and the
// code of the character under the cursor in hex.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cells/presentation.h"
#include "core/editor.h"

namespace vorlay {

struct InfoFacts {
  std::string_view mode;
  std::string_view fileName;  // empty: untitled
  int screenNumber = 1;
  int screenCount = 1;
  bool unsaved = false;
  bool recoveryOff = false;
  bool ice = false;
  std::uint8_t currentAttr = 0;
  int cursorX = 1;
  int cursorY = 1;
  std::uint8_t codeUnderCursor = 0;
};

inline constexpr std::uint8_t kInfoAttr = 0x70;  // black on light grey

// The row, kept from one key to the next: the mode and the file part are laid out again
// only when they change; the fixed fields at the right end, a dozen cells, follow every key.
class InfoRow {
 public:
  InfoRow();
  const CellRow& Show(const InfoFacts& facts);

 private:
  // What the left part of the row was laid out for.
  struct Head {
    std::string mode;
    std::string fileName;
    int screenNumber = 0;
    int screenCount = 0;
    bool recoveryOff = false;
    bool Shows(const InfoFacts& facts) const;
  };

  void ShowHead(const InfoFacts& facts);
  void ShowTail(const InfoFacts& facts);
  void Put(int x, std::uint8_t code, std::uint8_t attr);
  void Text(int x, std::string_view text);
  void Hex(int x, std::uint8_t value);
  void Number(int x, int value);

  CellRow row_{};
  bool headShown_ = false;
  Head head_;
};

// The facts of the editor as it stands.
InfoFacts InfoFactsOf(const Editor& ed);

}  // namespace vorlay
