// The four text writers and ClearRect. Right and left steps follow the address rule,
// so text passing the end of a row continues on the next row (right) or the one above
// (left); nothing here keeps text on the screen.
#include <optional>

#include "screen/screen_lib.h"

namespace vorlay {

namespace {

constexpr int kRowBytes = kScreenColumns * 2;

// Byte step between cells for a compass letter, or nothing for any other letter.
std::optional<int> CompassStep(char direction) {
  switch (direction) {
    case 'n': case 'N': return -kRowBytes;
    case 's': case 'S': return kRowBytes;
    case 'e': case 'E': return 2;
    case 'w': case 'W': return -2;
    default: return std::nullopt;
  }
}

int AcrossOrDownStep(char direction) { return (direction == 'v' || direction == 'V') ? kRowBytes : 2; }

}  // namespace

int ScreenLib::CursorOffset() const { return CellOffset(video_.CursorX(), video_.CursorY()); }

void ScreenLib::PlaceCursorAtOffset(int offset) {
  const int cell = offset / 2 + 1;
  video_.SetCursor((cell - 1) % kScreenColumns + 1, (cell - 1) / kScreenColumns + 1);
}

void ScreenLib::WriteAt(char direction, std::string_view text, int x, int y, std::uint8_t attr) {
  const auto step = CompassStep(direction);
  if (!step) return;
  int offset = CellOffset(x, y);
  for (char ch : text) {
    video_.WriteByte(offset, static_cast<std::uint8_t>(ch));
    video_.WriteByte(offset + 1, attr);
    offset += *step;
  }
}

void ScreenLib::WriteToImage(ScreenImage& image, char direction, std::string_view text, int x, int y,
                             std::uint8_t attr) {
  const int step = AcrossOrDownStep(direction);
  int offset = CellOffset(x, y);
  for (char ch : text) {
    image.SetByte(offset, static_cast<std::uint8_t>(ch));
    image.SetByte(offset + 1, attr);
    offset += step;
  }
}

void ScreenLib::WriteAtCursor(char direction, std::string_view text, int x, int y,
                              std::uint8_t attr) {
  const int start = x == 0 ? CursorOffset() : CellOffset(x, y);
  if (text.empty()) {
    PlaceCursorAtOffset(start);
    return;
  }
  const int step = AcrossOrDownStep(direction);
  int offset = start;
  for (char ch : text) {
    video_.WriteByte(offset, static_cast<std::uint8_t>(ch));
    video_.WriteByte(offset + 1, attr);
    offset += step;
  }
  // Across: the cell after the last character; down: the cell right of the last one.
  const int last = offset - step;
  PlaceCursorAtOffset(last + 2);
}

void ScreenLib::WriteCentred(char direction, std::string_view text, int width, int x, int y,
                             std::uint8_t attr) {
  if (text.empty() || !CompassStep(direction)) return;
  const int length = static_cast<int>(text.size());
  if (width <= length) {
    if (width > 0) WriteAt(direction, text.substr(0, static_cast<std::size_t>(width)), x, y, attr);
    return;
  }
  const int offset = (width - length) / 2;
  switch (direction) {
    case 'n': case 'N': y -= offset; break;
    case 's': case 'S': y += offset; break;
    case 'e': case 'E': x += offset; break;
    default: x -= offset; break;
  }
  WriteAt(direction, text, x, y, attr);
}

void ScreenLib::ClearRect(int x1, int y1, int x2, int y2, std::uint8_t attr) {
  const auto blank = static_cast<std::uint16_t>(kBlank | (attr << 8));
  for (int row = y1; row <= y2; ++row) video_.FillCells(CellOffset(x1, row), blank, x2 - x1 + 1);
  ModeControl();
}

}  // namespace vorlay
