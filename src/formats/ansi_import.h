// Reading ANSI: code page 437 art (.ans) as art viewers render it, and UTF-8 terminal ANSI
// (.utf8ans) as a terminal shows it. Both take the common colour escapes (SGR 0, 1, 2, 5, 7,
// 22, 25, 27, 30-37, 39, 40-47, 49, 90-97, 100-107), cursor movement (up, down, forward,
// back, position, column, row, save and restore), CR, LF, backspace and tabs, and stop at
// the end-of-file byte before a SAUCE record. Art wraps at once after column 80, as viewers
// do; a terminal wraps only when the next character comes, so a line end after a full row
// adds no blank row there. A picture taller than 25 rows fills consecutive records.
#pragma once

#include <cstdint>
#include <span>

#include "formats/import_result.h"

namespace vorlay::formats {

ImportResult ImportAnsi(std::span<const std::uint8_t> bytes);
ImportResult ImportTerminalAnsi(std::span<const std::uint8_t> bytes);

}  // namespace vorlay::formats
