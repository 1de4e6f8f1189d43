// Half-block pixels read from and written into cell bytes.
#include "tools/half_blocks.h"

namespace vorlay {

namespace {

int Background(std::uint8_t attr, bool ice) { return ice ? attr >> 4 : (attr >> 4) & 0x07; }

bool CanBeBackground(int colour, bool ice) { return ice || colour < 8; }

// The attribute with a new foreground and background; in blink mode bit 7 stays as it was.
std::uint8_t WithColours(std::uint8_t attr, int fg, int bg, bool ice) {
  const int kept = ice ? 0 : attr & 0x80;
  return static_cast<std::uint8_t>(kept | (bg & (ice ? 0x0F : 0x07)) << 4 | fg);
}

}  // namespace

Halves HalvesOf(CellBytePair cell, bool ice) {
  const int fg = cell.attr & 0x0F;
  const int bg = Background(cell.attr, ice);
  switch (cell.code) {
    case kUpperHalfBlock: return {fg, bg};
    case kLowerHalfBlock: return {bg, fg};
    case kFullBlock: return {fg, fg};
    default: return {bg, bg};
  }
}

CellBytePair PaintHalf(CellBytePair cell, bool upper, int colour, bool ice) {
  const Halves halves = HalvesOf(cell, ice);
  const int other = upper ? halves.lower : halves.upper;
  // The half block whose foreground is the painted pixel, and the one whose background is.
  const std::uint8_t paintedInFront = upper ? kUpperHalfBlock : kLowerHalfBlock;
  const std::uint8_t paintedBehind = upper ? kLowerHalfBlock : kUpperHalfBlock;
  if (other == colour) {
    if (Background(cell.attr, ice) == colour) return {0x20, cell.attr};
    return {kFullBlock, WithColours(cell.attr, colour, Background(cell.attr, ice), ice)};
  }
  if (CanBeBackground(other, ice)) return {paintedInFront, WithColours(cell.attr, colour, other, ice)};
  if (CanBeBackground(colour, ice)) return {paintedBehind, WithColours(cell.attr, other, colour, ice)};
  return {paintedInFront, WithColours(cell.attr, colour, other & 0x07, ice)};
}

}  // namespace vorlay
