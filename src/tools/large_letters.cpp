// Large-letter mode (Alt-L): typed characters become 8x8 letters of dark-shade blocks in a
// grid of 30 letter cells (3 rows of 10 over rows 1-24), always drawn over the screen as it
// was when the mode started (backupImage). chartImage rows 13-21 are the mode's scratch
// space; its rows 1-8 hold the character chart and are never touched here.
#include "tools/large_letters.h"

#include "cells/attributes.h"
#include "core/panels.h"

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

void ShowMarker(Editor& ed, const LetterGrid& grid) {
  const int y = grid.row + kCellSize;
  ed.screen.GetScreenRect(ed.state.chartImage(), grid.col + 1, y, grid.col + kCellSize, y, 1,
                          kMarkerSaveRow);
  ed.screen.ClearRect(grid.col + 1, y, grid.col + kCellSize, y, attr::kMarker);
}

void HideMarker(Editor& ed, const LetterGrid& grid) {
  ed.screen.PutImageRect(ed.state.chartImage(), 1, kMarkerSaveRow, kCellSize, kMarkerSaveRow,
                         grid.col + 1, grid.row + kCellSize);
}

// The next letter cell in reading order; after the last comes the first.
void StepForward(LetterGrid& grid) {
  if (grid.col < kLastCellCol) {
    grid.col += kCellSize;
  } else {
    grid.col = 0;
    grid.row = grid.row < kLastCellRow ? grid.row + kCellSize : 0;
  }
}

// The letter cell before this one; before the first comes the last.
void StepBack(LetterGrid& grid) {
  if (grid.col == 0 && grid.row == 0) {
    grid.col = kLastCellCol;
    grid.row = kLastCellRow;
  } else if (grid.col >= kCellSize) {
    grid.col -= kCellSize;
  } else {
    grid.row -= kCellSize;
    grid.col = kLastCellCol;
  }
}

// A press in a letter cell (rows 1-24) takes the bar there.
void MoveBarTo(Editor& ed, LetterGrid& grid, Key key) {
  if (key.Action() != PointerAction::kPress || key.Y() > kLastCellRow + kCellSize) return;
  HideMarker(ed, grid);
  grid.col = (key.X() - 1) / kCellSize * kCellSize;
  grid.row = (key.Y() - 1) / kCellSize * kCellSize;
  ShowMarker(ed, grid);
}

void HandleLetterKey(Editor& ed, LetterGrid& grid, Key key) {
  if (key.IsPointer()) {
    MoveBarTo(ed, grid, key);
  } else if (key.IsExtended()) {
    if (key == key::kLeft) {
      LargeLeft(ed, grid);
    } else if (key == key::kRight) {
      LargeRight(ed, grid);
    } else {
      OpenToolPanel(ed, key.Code());
    }
  } else if (key == key::kBackspace) {
    LargeBackspace(ed, grid);
  } else if (key == key::kCtrlS) {
    grid.shadow = !grid.shadow;
  } else if (key.Code() < 128) {
    PlaceLargeLetter(ed, grid, key.Code());
  }
  // Codes 128-255 have no glyph in the font table and are ignored.
}

}  // namespace

Key LargeLetterMode(Editor& ed) {
  const ModeScope scope(ed.state.mode, mode::kLetters);
  LetterGrid grid = BeginLargeLetters(ed);
  // Only a typed Enter or Esc ends the mode; the scan code of an extended key never does.
  Key key;
  for (;;) {
    key = ed.console.ReadKey();
    if (IsEnterOrEsc(key)) break;
    HandleLetterKey(ed, grid, key);
  }
  if (key == key::kEsc) {
    ed.screen.RestoreScreen(ed.state.backupImage());
  } else {
    HideMarker(ed, grid);
    // The bottom-left cell of the marker's letter cell, where the next letter would go.
    ed.console.PlaceCursor(grid.col + 1, grid.row + kCellSize);
  }
  return key;
}

LetterGrid BeginLargeLetters(Editor& ed) {
  // Rows 24-25 and columns 72-80 start in the first cell of their row or column.
  LetterGrid grid;
  grid.row = ed.console.CursorY() / kCellSize * kCellSize;
  if (grid.row > kLastCellRow) grid.row = 0;
  grid.col = ed.console.CursorX() / kCellSize * kCellSize;
  if (grid.col >= kLastCellCol) grid.col = 0;
  ed.screen.SaveScreen(ed.state.backupImage());
  ShowMarker(ed, grid);
  return grid;
}

void PlaceLargeLetter(Editor& ed, LetterGrid& grid, std::uint8_t code) {
  const Glyph8x8 glyph = FontGlyph8x8(code);
  if (grid.shadow) DrawLargeGlyph(ed, grid, glyph, kShadowPixel, true);
  DrawLargeGlyph(ed, grid, glyph, kLitPixel, false);
  StepForward(grid);
  ShowMarker(ed, grid);
}

void DrawLargeGlyph(Editor& ed, const LetterGrid& grid, const Glyph8x8& glyph, std::uint8_t pixelChar,
                    bool isShadow) {
  ScreenImage& scratch = ed.state.chartImage();
  const ScreenImage& background = ed.state.backupImage();
  // The shadow layer lies one cell right of and one below the letter it belongs to.
  const int d = isShadow ? 2 : 1;
  if (isShadow) {
    ScreenLib::CopyImageRect(background, scratch, grid.col + 1, grid.row + 1, grid.col + kCellSize,
                             grid.row + kCellSize, 1, kScratchRow);
  }
  const auto lit = static_cast<std::uint16_t>(pixelChar | (kLetterAttr << 8));
  for (int dx = 0; dx < kCellSize; ++dx) {
    for (int dy = 0; dy < kCellSize; ++dy) {
      const bool pixelOn = (glyph[static_cast<std::size_t>(dy)] & (1 << (7 - dx))) != 0;
      const int x = dx + d;
      const int y = dy + d + kScratchRow - 1;
      if (pixelOn) {
        ScreenLib::SetImageCell(scratch, lit, x, y);
      } else if (!grid.shadow) {
        ScreenLib::SetImageCell(
            scratch, ScreenLib::ImageCell(background, grid.col + x, grid.row + dy + d), x, y);
      }
      // Otherwise the cell keeps what the shadow layer left there: shadow or background.
    }
  }
  if (!isShadow) {
    ed.screen.PutImageRect(scratch, 1, kScratchRow, kCellSize, kScratchRow + kCellSize - 1,
                           grid.col + 1, grid.row + 1);
  }
}

void LargeBackspace(Editor& ed, LetterGrid& grid) {
  HideMarker(ed, grid);
  StepBack(grid);
  ed.screen.PutImageRect(ed.state.backupImage(), grid.col + 1, grid.row + 1, grid.col + kCellSize,
                         grid.row + kCellSize, grid.col + 1, grid.row + 1);
  ShowMarker(ed, grid);
}

void LargeLeft(Editor& ed, LetterGrid& grid) {
  HideMarker(ed, grid);
  StepBack(grid);
  ShowMarker(ed, grid);
}

void LargeRight(Editor& ed, LetterGrid& grid) {
  HideMarker(ed, grid);
  StepForward(grid);
  ShowMarker(ed, grid);
}

}  // namespace vorlay
