// Cell codes as Unicode text for the UTF-8 formats (terminal ANSI, text, HTML): the editor's
// code page 437 table, except that code 0, which the editor shows as a plain blank, is
// written as U+2007 FIGURE SPACE. So every one of the 256 codes has a text form of its own
// and comes back as itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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

// Reads characters as cell codes: code page 437 bytes, or UTF-8 characters, where one
// without a glyph (or a malformed sequence) is read as '?' and counted.
class CodeReader {
 public:
  explicit CodeReader(bool utf8) : utf8_(utf8) {}
  // The code of the character at `at`, which then moves past it.
  std::uint8_t Next(std::span<const std::uint8_t> bytes, std::size_t& at);
  // For an import's notes: how many characters were read as '?'; empty when none were.
  std::string Note() const;

 private:
  bool utf8_;
  std::size_t unmapped_ = 0;
};

}  // namespace vorlay::formats
