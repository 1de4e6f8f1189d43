// The busy screen for tests.
#include "support/busy_screen.h"

namespace vorlay::test {

std::uint8_t BusyAttr(int x, int y) {
  // Foregrounds 1-13: neither yellow (14) nor white (15) on black can occur.
  return static_cast<std::uint8_t>(((x - 1) % 8) << 4 | ((y - 1) % 13 + 1));
}

void FillBusyScreen(Video& video) {
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      video.WriteByte(CellOffset(x, y), static_cast<std::uint8_t>('a' + (x + 3 * y) % 26));
      video.WriteByte(CellOffset(x, y) + 1, BusyAttr(x, y));
    }
  }
}

}  // namespace vorlay::test
