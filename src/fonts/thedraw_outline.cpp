// The 19 outline styles, in the order TheDraw offers them.
#include "fonts/thedraw_outline.h"

#include <array>

namespace vorlay::fonts {

namespace {

constexpr int kPlaceholders = 14;  // 'A' to 'N'
using Style = std::array<std::uint8_t, kPlaceholders>;

// Styles 0-15 are the line styles: bit 0 of the style number makes the top edges double,
// bit 1 the bottom edges, bit 2 the left edges and bit 3 the right edges, and every corner
// and tee joins the weights of the two edges it meets.
struct Edges {
  bool top, bottom, left, right;
};

// CP437 line characters of one shape by (horizontal double, vertical double).
using Shape = std::array<std::array<std::uint8_t, 2>, 2>;
constexpr Shape kDownRight = {{{0xDA, 0xD6}, {0xD5, 0xC9}}};  // ┌ ╓ ╒ ╔
constexpr Shape kDownLeft = {{{0xBF, 0xB7}, {0xB8, 0xBB}}};   // ┐ ╖ ╕ ╗
constexpr Shape kUpRight = {{{0xC0, 0xD3}, {0xD4, 0xC8}}};    // └ ╙ ╘ ╚
constexpr Shape kUpLeft = {{{0xD9, 0xBD}, {0xBE, 0xBC}}};     // ┘ ╜ ╛ ╝
constexpr Shape kTeeLeft = {{{0xB4, 0xB6}, {0xB5, 0xB9}}};    // ┤ ╢ ╡ ╣
constexpr Shape kTeeRight = {{{0xC3, 0xC7}, {0xC6, 0xCC}}};   // ├ ╟ ╞ ╠

constexpr std::uint8_t Horizontal(bool isDouble) { return isDouble ? 0xCD : 0xC4; }  // ═ ─
constexpr std::uint8_t Vertical(bool isDouble) { return isDouble ? 0xBA : 0xB3; }    // ║ │
constexpr std::uint8_t Join(const Shape& shape, bool horizontal, bool vertical) {
  return shape[horizontal ? 1 : 0][vertical ? 1 : 0];
}

constexpr Style LineStyle(int number) {
  const Edges e{(number & 1) != 0, (number & 2) != 0, (number & 4) != 0, (number & 8) != 0};
  return {
      Horizontal(e.top),                      // A top edge
      Horizontal(e.bottom),                   // B bottom edge
      Vertical(e.left),                       // C left edge
      Vertical(e.right),                      // D right edge
      Join(kDownRight, e.top, e.left),        // E outer top-left corner
      Join(kDownLeft, e.top, e.right),        // F outer top-right corner
      Join(kDownRight, e.bottom, e.right),    // G top-left corner of a hole
      Join(kDownLeft, e.bottom, e.left),      // H top-right corner of a hole
      Join(kUpRight, e.top, e.right),         // I bottom-left corner of a hole
      Join(kUpLeft, e.top, e.left),           // J bottom-right corner of a hole
      Join(kUpRight, e.bottom, e.left),       // K outer bottom-left corner
      Join(kUpLeft, e.bottom, e.right),       // L outer bottom-right corner
      Join(kTeeLeft, e.top, e.left),          // M left edge met by a top edge
      Join(kTeeRight, e.bottom, e.right),     // N right edge met by a bottom edge
  };
}

// Styles 16-18 draw with half and full blocks: ▄ ▀ █ ▌ ▐.
constexpr Style kBlockStyles[] = {
    {0xDC, 0xDC, 0xDB, 0xDB, 0xDC, 0xDC, 0xDC, 0xDC, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB},
    {0xDF, 0xDF, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDF, 0xDF, 0xDF, 0xDB, 0xDB},
    {0xDF, 0xDC, 0xDE, 0xDD, 0xDE, 0xDD, 0xDC, 0xDC, 0xDF, 0xDF, 0xDE, 0xDD, 0xDB, 0xDB},
};

constexpr std::array<Style, kOutlineStyles> BuildStyles() {
  std::array<Style, kOutlineStyles> styles{};
  for (int i = 0; i < 16; ++i) styles[i] = LineStyle(i);
  for (int i = 0; i < 3; ++i) styles[16 + i] = kBlockStyles[i];
  return styles;
}

constexpr std::array<Style, kOutlineStyles> kStyles = BuildStyles();

}  // namespace

std::uint8_t OutlineCharacter(int style, std::uint8_t code) {
  if (code >= 'O' && code <= 'Q') return ' ';
  if (code < 'A' || code > 'N' || style < 0 || style >= kOutlineStyles) return code;
  return kStyles[static_cast<std::size_t>(style)][code - 'A'];
}

}  // namespace vorlay::fonts
