// Escaping for messages.
#include "app/message_text.h"

#include <cstdint>
#include <span>

#include "cells/hex.h"
#include "formats/glyphs.h"

namespace vorlay {

namespace {

std::string Escaped(std::uint8_t byte) {
  if (byte == 0x1B) return "\\e";
  return "\\x" + HexByte(byte, HexCase::kLower);
}

// C0, DEL and C1 act on terminals; C1 does so in UTF-8 too (U+0080-U+009F).
bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

}  // namespace

std::string Printable(std::string_view text) {
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::string shown;
  for (std::size_t at = 0; at < bytes.size();) {
    const formats::Utf8Char decoded = formats::DecodeUtf8(bytes, at);
    if (decoded.valid && !IsControl(decoded.ch)) {
      shown.append(text.substr(at, decoded.length));
      at += decoded.length;
    } else {
      shown += Escaped(bytes[at]);
      ++at;
    }
  }
  return shown;
}

}  // namespace vorlay
