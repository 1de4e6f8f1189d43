// ANSI for terminals in UTF-8 (.utf8ans), to `cat` in a terminal: every cell as its glyph
// (the editor's code page 437 table), every row with explicit colours, bright foregrounds
// as 90-97, and a reset and a line feed at each row's end. No SAUCE.
#pragma once

#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/record.h"

namespace vorlay::formats {

std::string ExportTerminalAnsi(std::span<const Record> records, const ExportOptions& options);

}  // namespace vorlay::formats
