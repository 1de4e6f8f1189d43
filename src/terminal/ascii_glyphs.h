// Code page 437 for a terminal that does not decode UTF-8 (--ascii): the line drawing and
// the few symbols of the VT100's graphic set where the terminal offers them, a printable
// ASCII character that looks alike for the rest.
#pragma once

#include <cstdint>
#include <optional>

namespace vorlay {

// The VT100 graphic character that draws `code` ('q' for ─ and, without double lines, ═).
std::optional<char> LineDrawingOf(std::uint8_t code);

// A printable ASCII character (0x20-0x7E) that stands in for `code`.
char AsciiStandIn(std::uint8_t code);

}  // namespace vorlay
