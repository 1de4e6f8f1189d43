// Cell codes as Unicode text for the UTF-8 formats (terminal ANSI, text, HTML): the editor's
// code page 437 table, except that code 0, which the editor shows as a plain blank, is
// written as U+2007 FIGURE SPACE. So every one of the 256 codes has a text form of its own
// and comes back as itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vorlay::formats {

inline constexpr char32_t kCodeZeroGlyph = U'\u2007';

// The UTF-8 bytes of the glyph of `code`.
std::string_view GlyphUtf8(std::uint8_t code);

// The code whose glyph is `ch`; ASCII control characters stand for their own codes.
std::optional<std::uint8_t> CodeOfGlyph(char32_t ch);

// One character decoded from UTF-8 at `at`: its code point and length in bytes, or, for a
// malformed sequence, `valid` false and a length of 1 so that a reader moves on.
struct Utf8Char {
  char32_t ch = 0;
  std::size_t length = 1;
  bool valid = false;
};
Utf8Char DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t at);

bool IsUtf8(std::span<const std::uint8_t> bytes);

}  // namespace vorlay::formats
