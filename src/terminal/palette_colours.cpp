// The fixed 256-colour entries as xterm defines them: 16 + 36r + 6g + b with levels 0, 95,
// 135, 175, 215 and 255, then 24 greys from 8 to 238 in steps of 10.
#include "terminal/palette_colours.h"

#include <array>
#include <string>

namespace vorlay {

namespace {

// Replaces the 16 foreground and 16 background strings of a TerminalCaps with SGR strings that
// select VGA colours. WithPaletteColours turns each slot into a PC colour number, and ColourString
// spells it as an entry from kNearestOfVga or as the red, green and blue of kVgaPalette. That
// table is filled at compile time by the same Nearest search that NearestFixedColour runs on
// request.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

constexpr Rgb FixedColour(int index) {
  if (index >= 232) {
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  // Index 110 gives cube 94, hence levels 2, 3 and 4, which is the colour 135, 175, 215.
  return {static_cast<std::uint8_t>(kCubeLevels[cube / 36]), static_cast<std::uint8_t>(kCubeLevels[cube / 6 % 6]),
          static_cast<std::uint8_t>(kCubeLevels[cube % 6])};
}

constexpr int Distance(Rgb a, Rgb b) {
  const int r = a.r - b.r;
  const int g = a.g - b.g;
  const int bl = a.b - b.b;
  return r * r + g * g + bl * bl;
}

constexpr int Nearest(Rgb colour) {
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    // The strict comparison keeps the lower index on a tie, and starting from 16 means entries
    // 0-15 are never returned.
    if (Distance(FixedColour(index), colour) < Distance(FixedColour(best), colour)) best = index;
  }
  return best;
}

// The search for the VGA's own colours is done by the compiler: it costs every start else.
constexpr std::array<int, 16> kNearestOfVga = [] {
  std::array<int, 16> nearest{};
  for (std::size_t pc = 0; pc < nearest.size(); ++pc) nearest[pc] = Nearest(kVgaPalette[pc]);
  return nearest;
}();

std::string Sgr(const std::string& parameters) { return "\x1b[" + parameters + "m"; }

std::string ColourString(Palette palette, int pc, bool background) {
  const std::string kind = background ? "48" : "38";
  if (palette == Palette::k256) return Sgr(kind + ";5;" + std::to_string(kNearestOfVga[static_cast<std::size_t>(pc)]));
  const Rgb& colour = kVgaPalette[static_cast<std::size_t>(pc)];
  return Sgr(kind + ";2;" + std::to_string(colour.r) + ";" + std::to_string(colour.g) + ";" +
             std::to_string(colour.b));
}

}  // namespace

int NearestFixedColour(Rgb colour) { return Nearest(colour); }

TerminalCaps WithPaletteColours(TerminalCaps caps, Palette palette) {
  // Any other palette keeps the strings that came in with caps.
  if (palette != Palette::kVga && palette != Palette::k256) return caps;
  for (int slot = 0; slot < 16; ++slot) {
    const int pc = TerminalColour(slot);
    caps.foreground[slot] = ColourString(palette, pc, false);
    caps.background[slot] = ColourString(palette, pc, true);
  }
  return caps;
}

}  // namespace vorlay
