// BIN (.bin): the cells exactly as a record holds them, 160 bytes a row, the records one
// tall picture, then a SAUCE record (BinaryText, FileType 40: 80 columns / 2). Reading takes
// an 80-column BIN with or without SAUCE and refuses one whose SAUCE gives another width.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/import_result.h"
#include "formats/record.h"

namespace vorlay::formats {

std::string ExportBin(std::span<const Record> records, const ExportOptions& options);
ImportResult ImportBin(std::span<const std::uint8_t> bytes);

// Cells read in rows of 80, consecutive records of 25 rows; a short last record is filled
// with default blanks. Shared by the formats that store cells raw.
ImportResult ImportRawCells(std::span<const std::uint8_t> cells);

}  // namespace vorlay::formats
