// Shared pieces of the font tests: bytes in and out, lettering as rows of text, and the
// figlet program as an independent oracle.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/cell_grid.h"

namespace vorlay::test {

inline constexpr const char* kDebianFontDir = "/usr/share/figlet";

std::span<const std::uint8_t> AsBytes(std::string_view text);
std::vector<std::uint8_t> FileBytes(const std::string& path);
// UTF-8 text as code points.
std::u32string Utf32(std::string_view utf8);

// Each row of the grid as CP437 codes, a transparent cell as a blank.
std::vector<std::string> CellRows(const fonts::CellGrid& grid);

// What `figlet args...` prints on standard output; fails the test if it cannot run.
std::string RunFiglet(const std::vector<std::string>& args);
// figlet's output lines (UTF-8, as Debian's figlet writes for every font), each character
// taken to CP437 as the fonts take theirs.
std::vector<std::string> Cp437Lines(std::string_view output);

}  // namespace vorlay::test
