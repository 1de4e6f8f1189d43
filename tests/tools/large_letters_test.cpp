// Large-letter mode driven through the edit loop: letters checked against the font table
// over a patterned background, the shadow, the 30-cell grid, the marker and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cells/font8x8.h"
#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "tool_fixtures.h"

namespace vorlay::test {
namespace {

// A letter that should stand in the grid: its code, the cell's column and row offsets.
struct Letter {
  std::uint8_t code;
  int col;
  int row;
  bool shadow = false;
};

using CellOffsets = std::pair<int, int>;  // the letter cell's column and row offsets

// What the screen should show: the background; each letter's lit font bits in dark shade
// and, with its shadow, the cells whose up-left neighbour is lit in light shade; the marker
// bar on the bottom row of the marker's cell.
Video ExpectedScreen(const Video& background, const std::vector<Letter>& letters,
                     std::optional<CellOffsets> marker) {
  Video expected = background;
  for (const Letter& letter : letters) {
    const Glyph8x8 glyph = FontGlyph8x8(letter.code);
    const auto lit = [&glyph](int dx, int dy) {
      return dx >= 0 && dy >= 0 && ((glyph[static_cast<std::size_t>(dy)] >> (7 - dx)) & 1) != 0;
    };
    for (int dy = 0; dy < 8; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        const int x = letter.col + dx + 1;
        const int y = letter.row + dy + 1;
        if (lit(dx, dy)) {
          PutCell(expected, x, y, 178, 0x0E);
        } else if (letter.shadow && lit(dx - 1, dy - 1)) {
          PutCell(expected, x, y, 176, 0x0E);
        }
      }
    }
  }
  if (marker) {
    for (int x = marker->first + 1; x <= marker->first + 8; ++x) {
      PutCell(expected, x, marker->second + 8, ' ', 0x70);
    }
  }
  return expected;
}

// An editor with a busy screen and the cursor at (x, y), about to press Alt-L.
struct LetterRig {
  LetterRig(int x, int y) {
    rig.Start();
    FillBusyScreen(rig.video);
    background = rig.video;
    chartBefore = rig.ed.state.chartImage();
    rig.video.SetCursor(x, y);
    PushKeys(rig, "AltL");
  }

  void ExpectScreen(const std::vector<Letter>& letters, std::optional<CellOffsets> marker,
                    const std::string& name) const {
    ExpectSameScreen(rig.video, ExpectedScreen(background, letters, marker), name);
  }

  bool ChartUntouched() {
    const auto& before = chartBefore.bytes;
    const auto& after = rig.ed.state.chartImage().bytes;
    return std::equal(before.begin(), before.begin() + 8 * 160, after.begin());
  }

  EditorRig rig;
  Video background;
  ScreenImage chartBefore{};
};

TEST(LargeLetters, TypedKeysDrawLettersInTheGrid) {
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
  std::vector<Letter> grid;
  for (int i = 0; i < 30; ++i) {
    grid.push_back(
        {static_cast<std::uint8_t>(thirty[static_cast<std::size_t>(i)]), i % 10 * 8, i / 10 * 8});
  }
  std::vector<Letter> gridThenOne = grid;
  gridThenOne[0].code = 'e';

  struct Case {
    const char* name;
    std::string keys;
    std::vector<Letter> letters;
    CellOffsets marker;
  };
  const Case cases[] = {
      {"a letter lights its font bits", "A", {{'A', 0, 0}}, {8, 0}},
      {"a control code draws its glyph", "\x01", {{1, 0, 0}}, {8, 0}},
      {"a blank shows the background", "Space", {}, {8, 0}},
      {"the shadow is cut at the cell edges", "CtrlS \x01", {{1, 0, 0, true}}, {8, 0}},
      {"Ctrl-S again turns the shadow off", "CtrlS A CtrlS B", {{'A', 0, 0, true}, {'B', 8, 0}},
       {16, 0}},
      {"typing over a letter replaces it", "CtrlS W Left CtrlS .", {{'.', 0, 0}}, {8, 0}},
      {"after the tenth letter the next letter row",
       "'" + thirty.substr(0, 10) + "'",
       std::vector<Letter>(grid.begin(), grid.begin() + 10),
       {0, 8}},
      {"after the thirtieth the top-left cell", "'" + thirty + "'", grid, {0, 0}},
      {"the thirty-first letter replaces the first", "'" + thirty + "' e", gridThenOne, {8, 0}},
      {"Right moves on without drawing", "Right Right A", {{'A', 16, 0}}, {24, 0}},
      {"Left from the first cell goes to the last", "Left Z", {{'Z', 72, 16}}, {0, 0}},
      {"Backspace erases the letter before the marker", "A B Backspace", {{'A', 0, 0}}, {8, 0}},
      {"Backspace from the first cell erases the last", "Left Z Backspace", {}, {72, 16}},
      {"codes 128-255 and other extended keys do nothing",
       "\x80 \xB0 \xFF F2 Down Home AltL",
       {},
       {0, 0}},
      {"F1 and F3 return to the mode untouched",
       "A F3 C F1 C B",
       {{'A', 0, 0}, {'B', 8, 0}},
       {16, 0}},
  };
  for (const Case& c : cases) {
    LetterRig letters(1, 1);
    PushKeys(letters.rig, c.keys);
    letters.rig.Run();
    letters.ExpectScreen(c.letters, c.marker, c.name);
    EXPECT_EQ(letters.rig.Cursor(), std::make_pair(1, 1)) << c.name;
    EXPECT_TRUE(letters.ChartUntouched()) << c.name;
  }
}

TEST(LargeLetters, StartsInTheCellOfTheCursor) {
  struct Case {
    int x;
    int y;
    CellOffsets cell;
  };
  // Columns 72-80 and rows 24-25 start at offset 0.
  const Case cases[] = {
      {40, 13, {40, 8}}, {1, 1, {0, 0}},    {7, 7, {0, 0}},    {8, 8, {8, 8}},  {71, 23, {64, 16}},
      {72, 10, {0, 8}},  {80, 16, {0, 16}}, {30, 24, {24, 0}}, {1, 25, {0, 0}},
  };
  for (const Case& c : cases) {
    LetterRig letters(c.x, c.y);
    letters.rig.Run();
    letters.ExpectScreen({}, c.cell,
                         "cursor at (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")");
  }
}

TEST(LargeLetters, EnterKeepsAndEscTakesBack) {
  struct Case {
    const char* name;
    std::string keys;
    std::vector<Letter> letters;  // kept on the screen, the marker hidden
    std::pair<int, int> cursor;
  };
  const Case cases[] = {
      {"Enter leaves the cursor at the next cell's bottom-left",
       "A B Enter",
       {{'A', 0, 0}, {'B', 8, 0}},
       {17, 8}},
      {"Enter after the tenth letter",
       "'0123456789' Enter",
       {{'0', 0, 0},
        {'1', 8, 0},
        {'2', 16, 0},
        {'3', 24, 0},
        {'4', 32, 0},
        {'5', 40, 0},
        {'6', 48, 0},
        {'7', 56, 0},
        {'8', 64, 0},
        {'9', 72, 0}},
       {1, 16}},
      {"Enter gives back the cells under the marker", "y Left Enter", {{'y', 0, 0}}, {1, 8}},
      {"Enter in the last cell", "Left Enter", {}, {73, 24}},
      {"Esc takes back every letter and the marker", "CtrlS A B Left CtrlS C Esc", {}, {1, 1}},
  };
  for (const Case& c : cases) {
    LetterRig letters(1, 1);
    PushKeys(letters.rig, c.keys);
    letters.rig.Run();
    letters.ExpectScreen(c.letters, std::nullopt, c.name);
    EXPECT_EQ(letters.rig.Cursor(), c.cursor) << c.name;
  }
}

}  // namespace
}  // namespace vorlay::test
