// Rows of the tall picture, grown one blank record at a time.
#include "formats/picture_builder.h"

namespace vorlay::formats {

std::uint8_t* PictureBuilder::Grow(int row) {
  if (row < 0 || row >= kMaxImportRows) return nullptr;
  const auto record = static_cast<std::size_t>(row / kRows);
  while (records_.size() <= record) records_.push_back(BlankRecord());
  return Row(row);
}

}  // namespace vorlay::formats
