// UTF-8 glyph table and decoding.
#include "formats/glyphs.h"

#include <array>
#include <string>

#include "cells/cp437.h"
#include "cells/utf8.h"

namespace vorlay::formats {

namespace {

// Translates cell codes to UTF-8 through a table of 256 strings, and characters back to codes.
// Code 0 is an exception on both sides: the table replaces its entry with U+2007, and CodeOfGlyph
// tests for that character first, so the two must change together. CodeReader builds on the
// decoder and counts what it could not map.
struct GlyphTable {
  std::array<std::string, 256> utf8;
  GlyphTable() {
    for (int code = 0; code < 256; ++code) utf8[code] = Cp437Utf8(static_cast<std::uint8_t>(code));
    utf8[0] = "\u2007";
  }
};

const GlyphTable& Glyphs() {
  // Built on the first call and kept until the program ends, so the views GlyphUtf8 returns stay
  // valid.
  static const GlyphTable table;
  return table;
}

}  // namespace

std::string_view GlyphUtf8(std::uint8_t code) { return Glyphs().utf8[code]; }

std::optional<std::uint8_t> CodeOfGlyph(char32_t ch) {
  if (ch == kCodeZeroGlyph) return 0;
  if (ch < 0x20 || ch == 0x7F) return static_cast<std::uint8_t>(ch);
  return Cp437FromUnicode(ch);
}

Utf8Char DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t at) {
  const vorlay::Utf8Char decoded =
      vorlay::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, bytes.size() - at));
  // The default result carries length 1, so a reader that adds the length always advances.
  if (!decoded.ch) return {};
  return {*decoded.ch, decoded.length, true};
}

bool IsUtf8(std::span<const std::uint8_t> bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const Utf8Char decoded = DecodeUtf8(bytes, at);
    if (!decoded.valid) return false;
    at += decoded.length;
  }
  return true;
}

std::uint8_t CodeReader::Next(std::span<const std::uint8_t> bytes, std::size_t& at) {
  const std::uint8_t byte = bytes[at];
  // ASCII bytes are their own codes in both modes and skip the decoder. The caller must keep `at`
  // below the size.
  if (byte < 0x80 || !utf8_) {
    ++at;
    return byte;
  }
  const Utf8Char decoded = DecodeUtf8(bytes, at);
  at += decoded.length;
  const std::optional<std::uint8_t> code = decoded.valid ? CodeOfGlyph(decoded.ch) : std::nullopt;
  unmapped_ += code ? 0 : 1;
  return code.value_or('?');
}

std::string CodeReader::Note() const {
  if (unmapped_ == 0) return {};
  return std::to_string(unmapped_) + " characters have no code page 437 glyph and were read as '?'";
}

}  // namespace vorlay::formats
