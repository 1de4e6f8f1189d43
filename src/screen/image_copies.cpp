// Whole-screen and rectangle copies between the screen and images, and single cells.
// Copies go row by row, left to right; characters and attributes travel together.
#include "screen/screen_lib.h"

namespace vorlay {

void ScreenLib::InitScreenLib() {
  videoSegment_ = video_.StartupTextMode() == kMonoTextMode ? kMonoSegment : kColourSegment;
}

void ScreenLib::ModeControl() {
  if (videoSegment_ != kMonoSegment) video_.ModeControlWrite();
}

void ScreenLib::SaveScreen(ScreenImage& image) {
  image.bytes = video_.Bytes();
  ModeControl();
}

void ScreenLib::RestoreScreen(const ScreenImage& image) {
  for (int offset = 0; offset < kScreenBytes; ++offset) video_.WriteByte(offset, image.bytes[offset]);
  ModeControl();
}

void ScreenLib::GetScreenRect(ScreenImage& image, int x1, int y1, int x2, int y2, int destX,
                              int destY) {
  for (int row = y1; row <= y2; ++row) {
    for (int col = x1; col <= x2; ++col) {
      const int from = CellOffset(col, row);
      const int to = CellOffset(destX + col - x1, destY + row - y1);
      image.SetByte(to, video_.ReadByte(from));
      image.SetByte(to + 1, video_.ReadByte(from + 1));
    }
  }
  ModeControl();
}

void ScreenLib::PutImageRect(const ScreenImage& image, int x1, int y1, int x2, int y2, int destX,
                             int destY) {
  for (int row = y1; row <= y2; ++row) {
    for (int col = x1; col <= x2; ++col) {
      const int from = CellOffset(col, row);
      const int to = CellOffset(destX + col - x1, destY + row - y1);
      video_.WriteByte(to, image.Byte(from));
      video_.WriteByte(to + 1, image.Byte(from + 1));
    }
  }
  ModeControl();
}

void ScreenLib::CopyImageRect(const ScreenImage& source, ScreenImage& dest, int x1, int y1, int x2,
                              int y2, int destX, int destY) {
  for (int row = y1; row <= y2; ++row) {
    for (int col = x1; col <= x2; ++col) {
      const int from = CellOffset(col, row);
      const int to = CellOffset(destX + col - x1, destY + row - y1);
      dest.SetByte(to, source.Byte(from));
      dest.SetByte(to + 1, source.Byte(from + 1));
    }
  }
}

std::uint8_t ScreenLib::AttrAt(int x, int y) {
  const std::uint8_t attr = video_.ReadByte(CellOffset(x, y) + 1);
  ModeControl();
  return attr;
}

std::uint8_t ScreenLib::CharAt(int x, int y) const { return video_.ReadByte(CellOffset(x, y)); }

std::uint16_t ScreenLib::ImageCell(const ScreenImage& image, int x, int y) {
  const int offset = CellOffset(x, y);
  return static_cast<std::uint16_t>(image.Byte(offset) | (image.Byte(offset + 1) << 8));
}

void ScreenLib::SetImageCell(ScreenImage& image, std::uint16_t cell, int x, int y) {
  const int offset = CellOffset(x, y);
  image.SetByte(offset, static_cast<std::uint8_t>(cell & 0xFF));
  image.SetByte(offset + 1, static_cast<std::uint8_t>(cell >> 8));
}

}  // namespace vorlay
