// ANSI art in code page 437 (.ans): the records as one picture of 25 rows each, written as
// art viewers render it. Rows stop early with CR LF where they end in default blanks; a
// full row has no line end, since viewers wrap at column 80 by themselves; runs of default
// blanks are skipped with cursor-forward where that is shorter. A SAUCE record follows.
//
// Eight codes have no glyph form here, because viewers act on them or drop them. Each is
// written as the code that looks most like it: 0 as a blank (its glyph is empty), 7 as
// F9h, 8 and 10 as DBh, 9 as 'o', 13 as 0Eh, 26 as 10h and 27 as 11h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/record.h"

namespace vorlay::formats {

std::string ExportAnsi(std::span<const Record> records, const ExportOptions& options);

// The code written for a cell holding `code`: itself, or a look-alike for the eight.
std::uint8_t AnsiWrittenCode(std::uint8_t code);
bool AnsiCarries(std::uint8_t code);
// Cells of `record` whose code ANSI cannot carry.
std::size_t CellsAnsiCannotCarry(const Record& record);

}  // namespace vorlay::formats
