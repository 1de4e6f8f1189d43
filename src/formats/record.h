// The document as the interchange formats see it: a screen record of 80x25 cells in the
// layout of text video memory, row by row, each cell a code page 437 character byte then
// its attribute byte (bits 0-3 foreground, 4-6 background, 7 blink or, with iCE colours, a
// bright background). Several records stacked make one tall picture of 25 rows each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vorlay::formats {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr std::size_t kRowBytes = kColumns * 2;
inline constexpr std::size_t kRecordBytes = kRowBytes * kRows;

using Record = std::array<std::uint8_t, kRecordBytes>;

// The cell a fresh picture holds and a line end leaves behind: a blank in light grey on
// black, the colours every renderer starts from.
inline constexpr std::uint8_t kBlankChar = 0x20;
inline constexpr std::uint8_t kDefaultAttr = 0x07;

Record BlankRecord();

// The 160 bytes of row `row` (0-based) of the tall picture the records make.
inline const std::uint8_t* PictureRow(std::span<const Record> records, int row) {
  return records[static_cast<std::size_t>(row / kRows)].data() + static_cast<std::size_t>(row % kRows) * kRowBytes;
}

inline int PictureRows(std::span<const Record> records) { return static_cast<int>(records.size()) * kRows; }

}  // namespace vorlay::formats
