// Shared pieces of the font tests: bytes in and out, lettering as rows of text, and the
// figlet program as an independent oracle.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/cell_grid.h"

namespace vorlay::test {

inline constexpr const char* kDebianFontDir = "/usr/share/figlet";

using Bytes = std::vector<std::uint8_t>;

std::span<const std::uint8_t> AsBytes(std::string_view text);
std::vector<std::uint8_t> FileBytes(const std::string& path);
// UTF-8 text as code points.
std::u32string Utf32(std::string_view utf8);

// Each row of the grid as CP437 codes, a transparent cell as a blank.
std::vector<std::string> CellRows(const fonts::CellGrid& grid);

// TheDraw font files built byte by byte: the file's signature, then font records, each of
// them the mark, name, type, spacing byte, data size, the 94 offsets ('!' to '~', FFFFh
// for none) and the letters, each its width and height then its cell stream.
inline constexpr std::uint8_t kOutline = 0;
inline constexpr std::uint8_t kBlock = 1;
inline constexpr std::uint8_t kColour = 2;
Bytes Signature();
Bytes FontRecord(const std::string& name, std::uint8_t type, std::uint8_t spacing,
                 const std::map<char, Bytes>& letters);
Bytes Joined(std::initializer_list<Bytes> parts);

// What `figlet args...` prints on standard output; fails the test if it cannot run.
std::string RunFiglet(const std::vector<std::string>& args);
// figlet's output lines (UTF-8, as Debian's figlet writes for every font), each character
// taken to CP437 as the fonts take theirs.
std::vector<std::string> Cp437Lines(std::string_view output);

}  // namespace vorlay::test
