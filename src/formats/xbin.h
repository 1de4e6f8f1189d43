// XBin (.xb): an 11-byte header ("XBIN", 1Ah, width, height, font height, flags), an
// optional palette (16 x 3 six-bit components) and font (256 or 512 glyphs), then the
// cells, raw or compressed. The export writes width 80, the records' height, font height
// 16, compressed rows, and the non-blink flag for iCE colours; no palette or font block,
// since the standard ones apply. The import reads palette and font blocks and says where
// they differ from the standard ones, which a record cannot keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/import_result.h"
#include "formats/record.h"

namespace vorlay::formats {

// The header's height is 16 bits: at most 2621 screens of 25 rows.
inline constexpr std::size_t kMaxXBinRecords = 0xFFFF / kRows;

// `records` holds at most kMaxXBinRecords.
std::string ExportXBin(std::span<const Record> records, const ExportOptions& options);
ImportResult ImportXBin(std::span<const std::uint8_t> bytes);

bool HasXBinMagic(std::span<const std::uint8_t> bytes);

}  // namespace vorlay::formats
