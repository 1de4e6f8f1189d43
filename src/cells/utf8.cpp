// The UTF-8 lead-byte table and a decoder over whole text.
#include "cells/utf8.h"

namespace vorlay {

// Narrows the range of the byte after the lead only for the four leads at the edge of their group,
// E0h, EDh, F0h and F4h; the rest get 80h-BFh.
std::optional<Utf8Lead> Utf8LeadOf(std::uint8_t lead) {
  const auto low = [lead](std::uint8_t first, std::uint8_t range) -> std::uint8_t {
    return lead == first ? range : 0x80;
  };
  const auto high = [lead](std::uint8_t last, std::uint8_t range) -> std::uint8_t {
    return lead == last ? range : 0xBF;
  };
  // C0h and C1h are left out since they could only spell codes below 80h.
  if (lead >= 0xC2 && lead <= 0xDF) return Utf8Lead{1, lead & 0x1Fu, 0x80, 0xBF};
  if (lead >= 0xE0 && lead <= 0xEF) return Utf8Lead{2, lead & 0x0Fu, low(0xE0, 0xA0), high(0xED, 0x9F)};
  if (lead >= 0xF0 && lead <= 0xF4) return Utf8Lead{3, lead & 0x07u, low(0xF0, 0x90), high(0xF4, 0x8F)};
  return std::nullopt;
}

Utf8Char DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::optional<Utf8Lead> start = Utf8LeadOf(lead);
  // Each failure takes one byte, even after some continuation bytes matched, so the byte that
  // broke the sequence can still start a character.
  if (!start) return {std::nullopt, 1};
  char32_t ch = start->bits;
  std::uint8_t low = start->nextLow;
  std::uint8_t high = start->nextHigh;
  for (int i = 1; i <= start->continuationBytes; ++i) {
    if (static_cast<std::size_t>(i) >= text.size()) return {std::nullopt, 1};
    const auto byte = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
    if (byte < low || byte > high) return {std::nullopt, 1};
    // E2h 82h ACh: 2, then 82h, then 20ACh.
    ch = (ch << 6) | (byte & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return {ch, static_cast<std::size_t>(start->continuationBytes) + 1};
}

}  // namespace vorlay
