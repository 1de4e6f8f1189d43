// Bounds-checked image bytes.
#include "screen/screen_image.h"

namespace vorlay {

void ScreenImage::FillBlank() {
  for (int i = 0; i < kScreenBytes; i += 2) {
    bytes[i] = kBlank;
    bytes[i + 1] = kConsoleAttr;
  }
}

// An offset outside the image reads as part of a blank cell. Parity picks the half, below zero
// too: -2 gives kBlank, -1 gives kConsoleAttr.
std::uint8_t ScreenImage::Byte(int offset) const {
  if (offset < 0 || offset >= kScreenBytes) return (offset & 1) ? kConsoleAttr : kBlank;
  return bytes[offset];
}

void ScreenImage::SetByte(int offset, std::uint8_t value) {
  if (offset >= 0 && offset < kScreenBytes) bytes[offset] = value;
}

}  // namespace vorlay
