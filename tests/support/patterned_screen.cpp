// Patterned screens for tests.
#include "support/patterned_screen.h"

namespace vorlay::test {

// Fills a Video cell by cell, with the character at the cell's offset and the attribute in the
// byte after it.
void PutCell(Video& video, int x, int y, std::uint8_t ch, std::uint8_t attr) {
  video.WriteByte(CellOffset(x, y), ch);
  video.WriteByte(CellOffset(x, y) + 1, attr);
}

void PaintPattern(Video& video) {
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      // Cell (1, 1) gets 'a' + 4, an e, in attribute 37h.
      PutCell(video, x, y, static_cast<std::uint8_t>('a' + (x + 3 * y) % 26),
              static_cast<std::uint8_t>(0x10 * (1 + (x + y) % 6) + 7));
    }
  }
}

}  // namespace vorlay::test
