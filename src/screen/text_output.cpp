// The four text writers and ClearRect. Right and left steps follow the address rule,
// so text passing the end of a row continues on the next row (right) or the one above
// (left); nothing here keeps text on the screen.
#include "screen/screen_lib.h"

namespace vorlay {

namespace {

// Writes `text` in `attr` from `offset` on, `step` bytes a cell, through put(offset, byte);
// gives the offset one step past the last character.
template <typename PutByte>
int WriteRun(PutByte put, int offset, int step, std::string_view text, std::uint8_t attr) {
  for (char ch : text) {
    put(offset, static_cast<std::uint8_t>(ch));
    put(offset + 1, attr);
    offset += step;
  }
  return offset;
}

}  // namespace

int ScreenLib::CursorOffset() const { return CellOffset(video_.CursorX(), video_.CursorY()); }

void ScreenLib::PlaceCursorAtOffset(int offset) {
  const int cell = offset / 2 + 1;
  video_.SetCursor((cell - 1) % kScreenColumns + 1, (cell - 1) / kScreenColumns + 1);
}

void ScreenLib::WriteAt(Compass direction, std::string_view text, int x, int y, std::uint8_t attr) {
  WriteRun([this](int at, std::uint8_t byte) { video_.WriteByte(at, byte); }, CellOffset(x, y),
           CompassStep(direction), text, attr);
}

void ScreenLib::WriteToImage(ScreenImage& image, Flow direction, std::string_view text, int x, int y,
                             std::uint8_t attr) {
  WriteRun([&image](int at, std::uint8_t byte) { image.SetByte(at, byte); }, CellOffset(x, y),
           FlowStep(direction), text, attr);
}

void ScreenLib::WriteAtCursor(Flow direction, std::string_view text, int x, int y,
                              std::uint8_t attr) {
  const int start = x == 0 ? CursorOffset() : CellOffset(x, y);
  if (text.empty()) {
    PlaceCursorAtOffset(start);
    return;
  }
  const int step = FlowStep(direction);
  const int after = WriteRun([this](int at, std::uint8_t byte) { video_.WriteByte(at, byte); },
                             start, step, text, attr);
  // Across: the cell after the last character; down: the cell right of the last one.
  PlaceCursorAtOffset(after - step + 2);
}

void ScreenLib::WriteCentred(Compass direction, std::string_view text, int width, int x, int y,
                             std::uint8_t attr) {
  if (text.empty()) return;
  const int length = static_cast<int>(text.size());
  if (width <= length) {
    if (width > 0) WriteAt(direction, text.substr(0, static_cast<std::size_t>(width)), x, y, attr);
    return;
  }
  const int offset = (width - length) / 2;
  switch (direction) {
    case Compass::kNorth: y -= offset; break;
    case Compass::kSouth: y += offset; break;
    case Compass::kEast: x += offset; break;
    case Compass::kWest: x -= offset; break;
  }
  WriteAt(direction, text, x, y, attr);
}

void ScreenLib::ClearRect(int x1, int y1, int x2, int y2, std::uint8_t attr) {
  const auto blank = static_cast<std::uint16_t>(kBlank | (attr << 8));
  for (int row = y1; row <= y2; ++row) video_.FillCells(CellOffset(x1, row), blank, x2 - x1 + 1);
}

}  // namespace vorlay
