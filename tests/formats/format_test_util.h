// Small helpers of the format tests: bytes as spans, cells by position.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/record.h"

namespace vorlay::test {

inline std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct CellValue {
  std::uint8_t code;
  std::uint8_t attr;
  bool operator==(const CellValue&) const = default;
};

// Cell (x, y), 0-based.
inline CellValue CellAt(const formats::Record& record, int x, int y) {
  const std::size_t at = static_cast<std::size_t>(y * formats::kColumns + x) * 2;
  return {record[at], record[at + 1]};
}

inline std::ostream& operator<<(std::ostream& out, const CellValue& cell) {
  return out << "code " << int(cell.code) << " attr " << int(cell.attr);
}

}  // namespace vorlay::test
