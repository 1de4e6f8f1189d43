// Code page 437: the glyph of every one of the 256 cell codes as a Unicode code point,
// and the way back for typed characters. Control codes are drawn as the PC's graphic
// symbols, so no cell byte can ever reach the terminal as a control code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlay {

// Unicode code point shown for cell code `code` (0 shows as a blank, 255 as a no-break space).
char32_t Cp437Glyph(std::uint8_t code);

// The CP437 code of a Unicode character, if the code page has it. ASCII maps to itself
// except the control range, which has no typed meaning here.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t ch);

// UTF-8 text of the glyph of one code; used by snapshots and the terminal front end.
std::string Cp437Utf8(std::uint8_t code);

// UTF-8 text (a file name) as the screen shows it: each character as its CP437 code, and
// '?' for a character the code page lacks, a control character or a byte that is not
// UTF-8. Each code keeps the bytes it stands for.
struct Cp437Text {
  std::string codes;
  std::vector<std::string> sources;
};
Cp437Text Cp437FromUtf8(std::string_view utf8);
// Codes read back off the screen as UTF-8: where a code is still the one `shown` put in
// its place, the bytes it stood for, kept whole; anywhere else the code's glyph.
std::string Utf8FromCp437(std::string_view codes, const Cp437Text& shown);

}  // namespace vorlay
