// The CP437 code that draws a Unicode character of a font best: the code page's own
// glyph where it has one, otherwise the nearest it has (heavy and rounded box lines as
// single lines, quadrant and eighth blocks as half or full blocks, braille as shades,
// circled and full-width forms as the plain character, accented letters as the bare
// letter). Control characters are blank; anything else without a likeness is a small
// square, never a question mark that a font could mean literally.
#pragma once

#include <cstdint>

namespace vorlay::fonts {

std::uint8_t Cp437Nearest(char32_t ch);

}  // namespace vorlay::fonts
