// Large-letter mode (Alt-L): typed characters become 8x8 letters of dark-shade blocks in a
// grid of 30 letter cells (3 rows of 10 over rows 1-24), always drawn over the screen as it
// was when the mode started (backupImage). chartImage rows 13-21 are the mode's scratch
// space; its rows 1-8 hold the character chart and are never touched here.
#include "tools/large_letters.h"

#include <array>

#include "cells/attributes.h"
#include "core/panels.h"
#include "cells/font8x8.h"
#include "cells/keys.h"

namespace vorlay {

namespace {

constexpr int kCellSize = 8;
constexpr int kLastCellCol = 72;
constexpr int kLastCellRow = 16;
constexpr std::uint8_t kLitPixel = 178;     // dark shade
constexpr std::uint8_t kShadowPixel = 176;  // light shade
constexpr std::uint8_t kLetterAttr = attr::kPanel;
// A letter is composed in chartImage rows 13-20, columns 1-8 (the shadow spills into
// column 9 and row 21 there); row 21, columns 1-8 keeps the cells under the marker bar.
constexpr int kScratchRow = 13;
constexpr int kMarkerSaveRow = 21;

void ShowMarker(Editor& ed) {
  const EditorState& st = ed.state;
  const int y = st.letterRow + kCellSize;
  ed.screen.GetScreenRect(ed.state.chartImage(), st.letterCol + 1, y, st.letterCol + kCellSize, y,
                          1, kMarkerSaveRow);
  ed.screen.ClearRect(st.letterCol + 1, y, st.letterCol + kCellSize, y, attr::kMarker);
}

void HideMarker(Editor& ed) {
  EditorState& st = ed.state;
  ed.screen.PutImageRect(st.chartImage(), 1, kMarkerSaveRow, kCellSize, kMarkerSaveRow,
                         st.letterCol + 1, st.letterRow + kCellSize);
}

// The next letter cell in reading order; after the last comes the first.
void StepForward(EditorState& st) {
  if (st.letterCol < kLastCellCol) {
    st.letterCol += kCellSize;
  } else {
    st.letterCol = 0;
    st.letterRow = st.letterRow < kLastCellRow ? st.letterRow + kCellSize : 0;
  }
}

// The letter cell before this one; before the first comes the last.
void StepBack(EditorState& st) {
  if (st.letterCol == 0 && st.letterRow == 0) {
    st.letterCol = kLastCellCol;
    st.letterRow = kLastCellRow;
  } else if (st.letterCol >= kCellSize) {
    st.letterCol -= kCellSize;
  } else {
    st.letterRow -= kCellSize;
    st.letterCol = kLastCellCol;
  }
}

struct ExtendedKey {
  std::uint8_t scanCode;
  void (*action)(Editor&);
};

constexpr std::array kExtendedKeys = {
    ExtendedKey{key::kLeft, LargeLeft},
    ExtendedKey{key::kRight, LargeRight},
    ExtendedKey{key::kF1, ShowHelp},
    ExtendedKey{key::kF3, ShowStatus},
};

void HandleLetterKey(Editor& ed) {
  EditorState& st = ed.state;
  if (st.lastKey == key::kExtended) {
    st.lastKey = ed.console.ReadKey();
    for (const ExtendedKey& entry : kExtendedKeys) {
      if (entry.scanCode == st.lastKey) entry.action(ed);
    }
  } else if (st.lastKey == key::kBackspace) {
    LargeBackspace(ed);
  } else if (st.lastKey == key::kCtrlS) {
    st.letterShadow = !st.letterShadow;
  } else if (st.lastKey < 128) {
    PlaceLargeLetter(ed);
  }
  // Codes 128-255 have no glyph in the font table and are ignored.
}

}  // namespace

void LargeLetterMode(Editor& ed) {
  EditorState& st = ed.state;
  BeginLargeLetters(ed);
  // Only a typed Enter or Esc ends the mode; the scan code of an extended key never does.
  for (;;) {
    st.lastKey = ed.console.ReadKey();
    if (st.lastKey == key::kEnter || st.lastKey == key::kEsc) break;
    HandleLetterKey(ed);
  }
  if (st.lastKey == key::kEsc) {
    ed.screen.RestoreScreen(st.backupImage());
  } else {
    HideMarker(ed);
    // The bottom-left cell of the marker's letter cell, where the next letter would go.
    ed.console.PlaceCursor(st.letterCol + 1, st.letterRow + kCellSize);
  }
  st.lastKey = 0;
}

void BeginLargeLetters(Editor& ed) {
  EditorState& st = ed.state;
  st.letterShadow = false;
  // Rows 24-25 and columns 72-80 start in the first cell of their row or column.
  st.letterRow = static_cast<std::int16_t>(ed.console.CursorY() / kCellSize * kCellSize);
  if (st.letterRow > kLastCellRow) st.letterRow = 0;
  st.letterCol = static_cast<std::int16_t>(ed.console.CursorX() / kCellSize * kCellSize);
  if (st.letterCol >= kLastCellCol) st.letterCol = 0;
  st.lastKey = 0;
  ed.screen.SaveScreen(st.backupImage());
  ShowMarker(ed);
}

void PlaceLargeLetter(Editor& ed) {
  EditorState& st = ed.state;
  st.glyphRows = FontGlyph8x8(st.lastKey);
  if (st.letterShadow) DrawLargeGlyph(ed, st.letterCol, st.letterRow, kShadowPixel, true);
  DrawLargeGlyph(ed, st.letterCol, st.letterRow, kLitPixel, false);
  StepForward(st);
  ShowMarker(ed);
}

void DrawLargeGlyph(Editor& ed, int cellCol, int cellRow, std::uint8_t pixelChar, bool isShadow) {
  EditorState& st = ed.state;
  ScreenImage& scratch = st.chartImage();
  const ScreenImage& background = st.backupImage();
  // The shadow layer lies one cell right of and one below the letter it belongs to.
  const int d = isShadow ? 2 : 1;
  if (isShadow) {
    ScreenLib::CopyImageRect(background, scratch, cellCol + 1, cellRow + 1, cellCol + kCellSize,
                             cellRow + kCellSize, 1, kScratchRow);
  }
  const auto lit = static_cast<std::uint16_t>(pixelChar | (kLetterAttr << 8));
  for (int dx = 0; dx < kCellSize; ++dx) {
    for (int dy = 0; dy < kCellSize; ++dy) {
      st.pixelOn =
          static_cast<std::uint8_t>(st.glyphRows[static_cast<std::size_t>(dy)] & (1 << (7 - dx)));
      const int x = dx + d;
      const int y = dy + d + kScratchRow - 1;
      if (st.pixelOn != 0) {
        ScreenLib::SetImageCell(scratch, lit, x, y);
      } else if (!st.letterShadow) {
        ScreenLib::SetImageCell(
            scratch, ScreenLib::ImageCell(background, cellCol + x, cellRow + dy + d), x, y);
      }
      // Otherwise the cell keeps what the shadow layer left there: shadow or background.
    }
  }
  if (!isShadow) {
    ed.screen.PutImageRect(scratch, 1, kScratchRow, kCellSize, kScratchRow + kCellSize - 1,
                           cellCol + 1, cellRow + 1);
  }
}

void LargeBackspace(Editor& ed) {
  EditorState& st = ed.state;
  HideMarker(ed);
  StepBack(st);
  ed.screen.PutImageRect(st.backupImage(), st.letterCol + 1, st.letterRow + 1,
                         st.letterCol + kCellSize, st.letterRow + kCellSize, st.letterCol + 1,
                         st.letterRow + 1);
  ShowMarker(ed);
}

void LargeLeft(Editor& ed) {
  HideMarker(ed);
  StepBack(ed.state);
  ShowMarker(ed);
}

void LargeRight(Editor& ed) {
  HideMarker(ed);
  StepForward(ed.state);
  ShowMarker(ed);
}

}  // namespace vorlay
