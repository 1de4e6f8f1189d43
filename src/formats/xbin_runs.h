// The compressed cell data of XBin. Each run starts with a byte whose top two bits give its
// type and whose low six bits give its length less one (1 to 64 cells):
//   00 uncompressed  length pairs of character and attribute follow
//   01 character     one character, then length attributes
//   10 attribute     one attribute, then length characters
//   11 both          one character and one attribute for all length cells
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vorlay::formats {

// Appends the runs of one row of `cells` cells (2 bytes each); no run crosses the row's end.
void CompressXBinRow(const std::uint8_t* row, int cells, std::string& out);

// Fills `cells` (2 bytes a cell) from the runs that start at `data[at]` and moves `at` past
// them. Runs may go on across row ends, as many writers let them. Gives what is wrong with
// a run that would pass the last cell or data that ends first (and fills no further), or
// nothing when all is well.
std::string DecompressXBin(std::span<const std::uint8_t> data, std::size_t& at, std::span<std::uint8_t> cells);

}  // namespace vorlay::formats
