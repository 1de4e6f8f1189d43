// UTF-8 glyph table and decoding.
#include "formats/glyphs.h"

#include <array>
#include <string>

#include "cells/cp437.h"

namespace vorlay::formats {

namespace {

struct GlyphTable {
  std::array<std::string, 256> utf8;
  GlyphTable() {
    for (int code = 0; code < 256; ++code) utf8[code] = Cp437Utf8(static_cast<std::uint8_t>(code));
    utf8[0] = "\u2007";
  }
};

const GlyphTable& Glyphs() {
  static const GlyphTable table;
  return table;
}

bool Continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string_view GlyphUtf8(std::uint8_t code) { return Glyphs().utf8[code]; }

std::optional<std::uint8_t> CodeOfGlyph(char32_t ch) {
  if (ch == kCodeZeroGlyph) return 0;
  if (ch < 0x20 || ch == 0x7F) return static_cast<std::uint8_t>(ch);
  return Cp437FromUnicode(ch);
}

Utf8Char DecodeUtf8(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::uint8_t lead = bytes[at];
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t ch = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, ch = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, ch = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, ch = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (bytes.size() - at < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (!Continuation(bytes[at + i])) return {};
    ch = (ch << 6) | (bytes[at + i] & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (ch < least || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return {};
  return {ch, length, true};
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
