// The 8x8 character font that stands in for the PC BIOS font table: 8 bytes a character,
// the first byte the top pixel row, bit 7 the leftmost pixel. The table is compiled in
// from a console font at build time, so no font file is read at run time.
#pragma once

#include <array>
#include <cstdint>

namespace vorlay {

using Glyph8x8 = std::array<std::uint8_t, 8>;

// The glyph of `code`. The table, like the BIOS one, covers codes 0-127; any higher code
// gives an empty glyph rather than bytes from beyond the table.
Glyph8x8 FontGlyph8x8(std::uint8_t code);

}  // namespace vorlay
