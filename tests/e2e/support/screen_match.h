// Checks a terminal's screen against a screen record (4000 bytes of character/attribute
// cells): each cell must show its code page 437 glyph in the colours a terminal of 16
// colours gives its attribute (PC colour order turned into terminal order, bright
// foregrounds as colours 8-15, blink as blink). A blank is judged by what it shows, its
// background.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/tmux_session.h"

namespace vorlay::e2e {

// How one cell of the record looks on the terminal.
TermCell ExpectedLook(std::uint8_t code, std::uint8_t attr);

// The cells that differ from the record, described by position, code, attribute and both
// looks (at most `limit` of them); empty when the screen shows the record exactly.
std::string ScreenMismatches(const std::vector<std::vector<TermCell>>& screen, std::string_view record,
                             int limit = 10);

// Waits (kPatience) until the terminal shows the record exactly.
bool WaitForScreen(TmuxSession& term, std::string_view record);

// The cells in which two records differ (at most `limit`), or that a size differs;
// empty when they are the same bytes.
std::string RecordMismatches(std::string_view got, std::string_view want, int limit = 10);

// The byte offset of cell (x, y) in a record, 1-based: its character, then its attribute.
inline std::size_t CellOffset(int x, int y) { return static_cast<std::size_t>(((y - 1) * 80 + x - 1) * 2); }

}  // namespace vorlay::e2e
