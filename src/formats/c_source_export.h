// C source (.c, .h): the records as `const unsigned char NAME[4000]` (NAME[n][4000] for
// several), 16 bytes a line, the layout in a comment, ready to #include in a program that
// writes text video memory or a terminal. NAME comes from the output file's name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "formats/export_options.h"
#include "formats/record.h"

namespace vorlay::formats {

// `records` holds at least one record.
std::string ExportCSource(std::span<const Record> records, const ExportOptions& options);

// A C identifier from a file name: its base name without extension, other characters as '_'.
std::string CIdentifierFor(std::string_view fileName);

}  // namespace vorlay::formats
