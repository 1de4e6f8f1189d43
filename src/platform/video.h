// The cell buffer that stands in for text video memory: 2000 cells of character and
// attribute bytes in the PC layout, plus the hardware cursor. It is the one safety net
// of the system: any access outside the 4000 bytes is ignored, and reads there give a
// blank in attribute 07h. The cursor may stand on row 26, the place after the last cell.
#pragma once

#include <array>
#include <cstdint>

namespace vorlay {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenBytes = kScreenColumns * kScreenRows * 2;
inline constexpr std::uint8_t kBlank = 0x20;
inline constexpr std::uint8_t kConsoleAttr = 0x07;

// Text modes that the console can start in; 7 is the monochrome adapter.
inline constexpr int kColourTextMode = 3;
inline constexpr int kMonoTextMode = 7;

class Video {
 public:
  explicit Video(int startupTextMode = kColourTextMode);

  std::uint8_t ReadByte(int offset) const;
  void WriteByte(int offset, std::uint8_t value);
  std::uint16_t ReadWord(int offset) const;
  void WriteWord(int offset, std::uint16_t cell);

  // The first 4000 bytes as the display shows them (the screen file store writes these).
  const std::array<std::uint8_t, kScreenBytes>& Bytes() const { return bytes_; }

  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  // Row 26 is accepted (text that ends in the last cell leaves the cursor there).
  void SetCursor(int x, int y);

  // Stand-in for the colour adapter's mode-control port; only counted, for tests.
  void ModeControlWrite() { ++modeControlWrites_; }
  long ModeControlWrites() const { return modeControlWrites_; }

  int StartupTextMode() const { return startupTextMode_; }

  // Fills the screen with blanks in the console attribute and homes the cursor.
  void Clear();

 private:
  std::array<std::uint8_t, kScreenBytes> bytes_{};
  int cursorX_ = 1;
  int cursorY_ = 1;
  long modeControlWrites_ = 0;
  int startupTextMode_;
};

// Byte offset of cell (x, y) in a screen or image: (y-1)*160 + (x-1)*2.
constexpr int CellOffset(int x, int y) { return (y - 1) * kScreenColumns * 2 + (x - 1) * 2; }

}  // namespace vorlay
