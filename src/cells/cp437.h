// Code page 437: the glyph of every one of the 256 cell codes as a Unicode code point,
// and the way back for typed characters. Control codes are drawn as the PC's graphic
// symbols, so no cell byte can ever reach the terminal as a control code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorlay {

// Unicode code point shown for cell code `code` (0 shows as a blank, 255 as a no-break space).
char32_t Cp437Glyph(std::uint8_t code);

// The CP437 code of a Unicode character, if the code page has it. ASCII maps to itself
// except the control range, which has no typed meaning here.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t ch);

// UTF-8 text of the glyph of one code; used by snapshots and the terminal front end.
std::string Cp437Utf8(std::uint8_t code);

}  // namespace vorlay
