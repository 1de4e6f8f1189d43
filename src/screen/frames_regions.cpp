// Frames, attribute replacement, region moves, run jumps and reading text back.
#include <array>
#include <cstring>

#include "screen/rect_rows.h"
#include "screen/screen_lib.h"

namespace vorlay {

namespace {

struct FrameChars {
  std::uint8_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};

// Styles 1-4 are line styles; 0 mixes double edges with style 4's corners; 5 and up draw
// every cell in the style's low byte.
constexpr std::array<FrameChars, 5> kLineStyles = {{
    {0xCD, 0xBA, 0xD5, 0xB8, 0xD4, 0xBE},
    {0xC4, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9},
    {0xCD, 0xBA, 0xC9, 0xBB, 0xC8, 0xBC},
    {0xC4, 0xBA, 0xD6, 0xB7, 0xD3, 0xBD},
    {0xCD, 0xB3, 0xD5, 0xB8, 0xD4, 0xBE},
}};

FrameChars CharsForStyle(std::uint16_t style) {
  if (style < kLineStyles.size()) return kLineStyles[style];
  const auto ch = static_cast<std::uint8_t>(style & 0xFF);
  return {ch, ch, ch, ch, ch, ch};
}

constexpr int kLastCell = kScreenBytes - 2;

}  // namespace

void ScreenLib::DrawFrame(int x1, int y1, int x2, int y2, std::uint16_t style, std::uint8_t attr) {
  const FrameChars chars = CharsForStyle(style);
  auto put = [&](int x, int y, std::uint8_t ch) {
    video_.WriteWord(CellOffset(x, y), static_cast<std::uint16_t>(ch | (attr << 8)));
  };
  for (int x = x1 + 1; x <= x2; ++x) {
    put(x, y1, chars.horizontal);
    put(x, y2, chars.horizontal);
  }
  for (int y = y1 + 1; y <= y2; ++y) {
    put(x1, y, chars.vertical);
    put(x2, y, chars.vertical);
  }
  // Corners last, in this order: the later ones win where a degenerate frame folds them together.
  put(x1, y1, chars.topLeft);
  put(x2, y1, chars.topRight);
  put(x1, y2, chars.bottomLeft);
  put(x2, y2, chars.bottomRight);
}

void ScreenLib::RecolourRect(int x1, int y1, int x2, int y2, std::uint8_t oldAttr,
                             std::uint8_t newAttr) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int attrOffset = CellOffset(x, y) + 1;
      if (video_.ReadByte(attrOffset) == oldAttr) video_.WriteByte(attrOffset, newAttr);
    }
  }
}

void ScreenLib::MoveRect(int x1, int y1, int x2, int y2, int newX, int newY, std::uint8_t attr) {
  // The copy keeps every cell at its own offset, so one row walk fills it and another empties it.
  CellBytes copy{};
  const auto blank = static_cast<std::uint16_t>(kBlank | (attr << 8));
  ForEachRectRow(x1, y1, x2, y2, x1, y1, [&](int from, int, int count) {
    CopyCellBytes(video_.Bytes(), from, copy, from, count);
    video_.FillCells(from, blank, count / 2);
  });
  // The source is blanked before the copy goes back, so old and new places may overlap.
  ForEachRectRow(x1, y1, x2, y2, newX, newY, [&](int from, int to, int count) {
    video_.WriteBlock(to, copy, from, count);
  });
}

void ScreenLib::JumpRun(Compass direction) {
  int offset = CursorOffset();
  // A cursor off the screen (row 26 after the last cell) has no run to jump: it stays.
  if (InsideScreen(offset)) {
    const CellBytes& bytes = video_.Bytes();
    auto word = [&](int at) {
      std::uint16_t w;
      std::memcpy(&w, bytes.data() + at, 2);
      return w;
    };
    const std::uint16_t cell = word(offset);
    const bool forward = direction == Compass::kEast;
    // A run alike to the end stops on the last cell going forward and on the first going back.
    const int end = forward ? kLastCell : 0;
    const int step = forward ? 2 : -2;
    while (offset != end) {
      offset += step;
      if (word(offset) != cell) break;
    }
  }
  PlaceCursorAtOffset(offset);
}

std::string ScreenLib::ReadScreenText(Flow direction, int x, int y, int count) {
  const int step = FlowStep(direction);
  int offset = x == 0 ? CursorOffset() : CellOffset(x, y);
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += static_cast<char>(video_.ReadByte(offset));
    offset += step;
  }
  if (count > 0) PlaceCursorAtOffset(offset - step + 2);
  return text;
}

}  // namespace vorlay
