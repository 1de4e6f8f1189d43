// Bounds-checked cell buffer; see video.h for the rules at its edges.
#include "platform/video.h"

namespace vorlay {

namespace {
bool Inside(int offset) { return offset >= 0 && offset < kScreenBytes; }
// What a read outside the buffer sees: a blank (even offset) in attribute 07h (odd).
std::uint8_t OutsideByte(int offset) { return (offset & 1) ? kConsoleAttr : kBlank; }
}  // namespace

Video::Video(int startupTextMode) : startupTextMode_(startupTextMode) { Clear(); }

std::uint8_t Video::ReadByte(int offset) const {
  return Inside(offset) ? bytes_[offset] : OutsideByte(offset);
}

void Video::WriteByte(int offset, std::uint8_t value) {
  if (Inside(offset)) bytes_[offset] = value;
}

std::uint16_t Video::ReadWord(int offset) const {
  return static_cast<std::uint16_t>(ReadByte(offset) | (ReadByte(offset + 1) << 8));
}

void Video::WriteWord(int offset, std::uint16_t cell) {
  WriteByte(offset, static_cast<std::uint8_t>(cell & 0xFF));
  WriteByte(offset + 1, static_cast<std::uint8_t>(cell >> 8));
}

void Video::SetCursor(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
}

void Video::Clear() {
  for (int i = 0; i < kScreenBytes; i += 2) {
    bytes_[i] = kBlank;
    bytes_[i + 1] = kConsoleAttr;
  }
  SetCursor(1, 1);
}

}  // namespace vorlay
