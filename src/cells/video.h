// The cell buffer that stands in for text video memory: 2000 cells of character and
// attribute bytes in the PC layout, plus the hardware cursor. It is the one safety net
// of the system: any access outside the 4000 bytes is ignored, and reads there give a
// blank in attribute 07h. The cursor may stand on row 26, the place after the last cell.
// Each row keeps a version that every write reaching it changes, and the buffer tells a
// reader the rows written since the mark it took, so that a renderer, the recovery copy
// and undo find what may have changed without looking at the other rows.
// Like the VGA's attribute controller it also says what attribute bit 7 shows: blink, or
// (iCE colours) a bright background; the bytes are the same either way.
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

// The bytes of a whole screen, as video memory and screen images hold them.
using CellBytes = std::array<std::uint8_t, kScreenBytes>;
// A moment in a buffer's writes, as a reader took it (Video::Mark).
using WriteMark = std::uint64_t;

constexpr bool InsideScreen(int offset) { return offset >= 0 && offset < kScreenBytes; }
// What a read outside the buffer sees: a blank (even offset) in attribute 07h (odd).
constexpr std::uint8_t OutsideByte(int offset) { return (offset & 1) ? kConsoleAttr : kBlank; }

// Copies `count` bytes from `from` on in source to `to` on in dest (the same buffer may be
// both, overlapping or not) under the edge rules above: bytes that would land outside
// dest are dropped, and bytes taken from outside source are blanks in 07h.
void CopyCellBytes(const CellBytes& source, int from, CellBytes& dest, int to, int count);
// Stores `count` copies of the cell word from `offset` on, dropping what lies outside.
void FillCellWords(CellBytes& dest, int offset, std::uint16_t cell, int count);

class Video {
 public:
  explicit Video(int startupTextMode = kColourTextMode);

  std::uint8_t ReadByte(int offset) const {
    return InsideScreen(offset) ? bytes_[offset] : OutsideByte(offset);
  }
  void WriteByte(int offset, std::uint8_t value) {
    if (!InsideScreen(offset)) return;
    bytes_[offset] = value;
    Wrote(offset / kBytesPerRow, offset / kBytesPerRow);
  }
  std::uint16_t ReadWord(int offset) const {
    return static_cast<std::uint16_t>(ReadByte(offset) | (ReadByte(offset + 1) << 8));
  }
  void WriteWord(int offset, std::uint16_t cell) {
    WriteByte(offset, static_cast<std::uint8_t>(cell & 0xFF));
    WriteByte(offset + 1, static_cast<std::uint8_t>(cell >> 8));
  }

  // Block writes for rows and whole screens, under the same edge rules as the bytes.
  void WriteBlock(int to, const CellBytes& source, int from, int count) {
    CopyCellBytes(source, from, bytes_, to, count);
    Touch(to, count);
  }
  void FillCells(int offset, std::uint16_t cell, int count) {
    FillCellWords(bytes_, offset, cell, count);
    Touch(offset, 2 * (count < kScreenBytes ? count : kScreenBytes));
  }

  // The first 4000 bytes as the display shows them (the screen file store writes these).
  const CellBytes& Bytes() const { return bytes_; }
  // Changes whenever a write reaches row y (1-25); equal versions mean an unchanged row.
  std::uint64_t RowVersion(int y) const { return rowVersions_[y - 1]; }
  // Now, for a reader to ask later what was written since.
  WriteMark Mark() const;
  // The rows written since `mark`, bit y-1 for row y: found at once for the last few
  // marks taken, from the rows' versions for an older one.
  std::uint32_t RowsWrittenSince(WriteMark mark) const;

  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  // Row 26 is accepted (text that ends in the last cell leaves the cursor there).
  void SetCursor(int x, int y);

  int StartupTextMode() const { return startupTextMode_; }

  // Bit 7 of an attribute is a bright background instead of blink.
  bool IceColours() const { return iceColours_; }
  void SetIceColours(bool on) { iceColours_ = on; }

  // Fills the screen with blanks in the console attribute and homes the cursor.
  void Clear();

 private:
  static constexpr int kBytesPerRow = kScreenColumns * 2;
  // The rows written since a recent mark.
  struct SinceMark {
    WriteMark mark = 0;
    std::uint32_t rows = 0;
  };
  static constexpr int kMarksKept = 4;  // the renderer's, the recovery copy's, undo's and one spare

  // Counts a write to the rows that bytes offset..offset+count-1 reach.
  void Touch(int offset, int count);
  // A write reached rows first..last (0-24).
  void Wrote(int first, int last) {
    ++writes_;
    std::uint32_t rows = 0;
    for (int row = first; row <= last; ++row) {
      rowVersions_[row] = writes_;
      rows |= 1U << row;
    }
    for (SinceMark& since : sinceMarks_) since.rows |= rows;
  }

  CellBytes bytes_{};
  // A row's version is the count of writes when one last reached it.
  std::array<WriteMark, kScreenRows> rowVersions_{};
  WriteMark writes_ = 0;
  // Marks are taken by readers of a const buffer; keeping them changes no cell.
  mutable std::array<SinceMark, kMarksKept> sinceMarks_{};
  mutable int newestMark_ = 0;
  int cursorX_ = 1;
  int cursorY_ = 1;
  int startupTextMode_;
  bool iceColours_ = false;
};

// Byte offset of cell (x, y) in a screen or image: (y-1)*160 + (x-1)*2.
constexpr int CellOffset(int x, int y) { return (y - 1) * kScreenColumns * 2 + (x - 1) * 2; }

}  // namespace vorlay
