// An off-screen copy of the 80x25 screen in the exact layout of text video memory:
// 160 bytes to a row, each cell a character byte then an attribute byte. Accesses
// outside the 4000 bytes are ignored, as on the screen itself.
#pragma once

#include <cstdint>

#include "cells/video.h"

namespace vorlay {

struct ScreenImage {
  CellBytes bytes;

  // Blanks in attribute 07h: what every image holds before its first use.
  void FillBlank();
  std::uint8_t Byte(int offset) const;
  void SetByte(int offset, std::uint8_t value);
};

}  // namespace vorlay
