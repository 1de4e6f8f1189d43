// A tall picture filled in cell by cell, for the importers that place characters one at a
// time. Records appear as rows are reached, fresh ones blank; no row past kMaxImportRows
// is ever held, so any input stays within a fixed bound of memory.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/import_result.h"
#include "formats/record.h"

namespace vorlay::formats {

class PictureBuilder {
 public:
  // The 160 bytes of row `row` (0-based), which then counts as part of the picture;
  // nullptr for a row beyond the bound.
  std::uint8_t* Row(int row) {
    const auto record = static_cast<std::size_t>(row / kRows);
    if (row < 0 || record >= records_.size()) return Grow(row);
    return records_[record].data() + static_cast<std::size_t>(row % kRows) * kRowBytes;
  }
  // Puts one cell; false (and nothing put) for a row beyond the bound.
  bool Put(int row, int column, std::uint8_t ch, std::uint8_t attr) {
    std::uint8_t* cells = Row(row);
    if (cells == nullptr) return false;
    cells[column * 2] = ch;
    cells[column * 2 + 1] = attr;
    return true;
  }
  // Forgets every cell, as a clear screen does.
  void Clear() { records_.clear(); }
  bool Empty() const { return records_.empty(); }
  std::vector<Record> Take() { return std::move(records_); }

 private:
  std::uint8_t* Grow(int row);

  std::vector<Record> records_;
};

}  // namespace vorlay::formats
