// Plain text (.txt). Export: each row's characters as UTF-8 glyphs, trailing blanks
// trimmed, one line feed a row; colours are not kept. Import: UTF-8 text, or code page 437
// bytes when the input is not UTF-8, into attribute 07h; tabs to the next multiple of 8,
// lines cut at 80 columns, every 25 lines a new record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/import_result.h"
#include "formats/record.h"

namespace vorlay::formats {

std::string ExportText(std::span<const Record> records, const ExportOptions& options);
ImportResult ImportText(std::span<const std::uint8_t> bytes);

}  // namespace vorlay::formats
