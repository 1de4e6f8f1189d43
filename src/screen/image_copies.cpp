// Whole-screen and rectangle copies between the screen and images, and single cells.
// Copies go row by row, each row one block; characters and attributes travel together.
#include "screen/rect_rows.h"
#include "screen/screen_lib.h"

namespace vorlay {

void ScreenLib::SaveScreen(ScreenImage& image) {
  image.bytes = video_.Bytes();
}

void ScreenLib::RestoreScreen(const ScreenImage& image) {
  video_.WriteBlock(0, image.bytes, 0, kScreenBytes);
}

// The first corner pair is on the screen; destX and destY are a cell of the image. Image cells
// outside the landing rectangle keep what they held, so one image can be filled from several
// calls.
void ScreenLib::GetScreenRect(ScreenImage& image, int x1, int y1, int x2, int y2, int destX,
                              int destY) {
  ForEachRectRow(x1, y1, x2, y2, destX, destY, [&](int from, int to, int count) {
    CopyCellBytes(video_.Bytes(), from, image.bytes, to, count);
  });
}

void ScreenLib::PutImageRect(const ScreenImage& image, int x1, int y1, int x2, int y2, int destX,
                             int destY) {
  ForEachRectRow(x1, y1, x2, y2, destX, destY, [&](int from, int to, int count) {
    video_.WriteBlock(to, image.bytes, from, count);
  });
}

// Works on images alone and leaves the screen as it is. Rows are copied top to bottom with no copy
// in between, so within one image the two rectangles must not overlap when moving down: shifting
// rows 1-3 down by one would put row 1 into row 2 and then copy that again into row 3.
void ScreenLib::CopyImageRect(const ScreenImage& source, ScreenImage& dest, int x1, int y1, int x2,
                              int y2, int destX, int destY) {
  ForEachRectRow(x1, y1, x2, y2, destX, destY, [&](int from, int to, int count) {
    CopyCellBytes(source.bytes, from, dest.bytes, to, count);
  });
}

std::uint8_t ScreenLib::AttrAt(int x, int y) const { return video_.ReadByte(CellOffset(x, y) + 1); }

std::uint8_t ScreenLib::CharAt(int x, int y) const { return video_.ReadByte(CellOffset(x, y)); }

// The character is the low byte and the attribute the high one: 'A' (41h) in attribute 07h gives
// 0741h. SetImageCell takes the same layout apart again.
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
