// The outline styles of TheDraw outline fonts. An outline letter is drawn with placeholder
// codes for its edges and corners ('A' top edge, 'B' bottom edge, 'C' left edge, 'D' right
// edge, 'E'-'L' corners, 'M' and 'N' tees); the style chosen when it is drawn decides which
// line or block character each one becomes.
#pragma once

#include <cstdint>

namespace vorlay::fonts {

inline constexpr int kOutlineStyles = 19;

// What code `code` of an outline letter draws in `style` (0 to kOutlineStyles - 1): the
// style's character for 'A'-'N', a blank for 'O'-'Q', and any other code itself.
std::uint8_t OutlineCharacter(int style, std::uint8_t code);

}  // namespace vorlay::fonts
