// Rows of the tall picture, grown one blank record at a time.
#include "formats/picture_builder.h"

namespace vorlay::formats {

std::uint8_t* PictureBuilder::Row(int row) {
  if (row < 0 || row >= kMaxImportRows) return nullptr;
  const auto record = static_cast<std::size_t>(row / kRows);
  while (records_.size() <= record) records_.push_back(BlankRecord());
  return records_[record].data() + static_cast<std::size_t>(row % kRows) * kRowBytes;
}

bool PictureBuilder::Put(int row, int column, std::uint8_t ch, std::uint8_t attr) {
  std::uint8_t* cells = Row(row);
  if (cells == nullptr) return false;
  cells[column * 2] = ch;
  cells[column * 2 + 1] = attr;
  return true;
}

}  // namespace vorlay::formats
