// What the page hands the editor, one number an event: the event's kind in bits 16-23,
// and for a key (kind 1) its code in bits 0-7 with bit 8 set when it is an extended key.
// A pointer event is meant to come the same way, as a kind of its own, once the editor
// reads the mouse; web/keys.js writes the numbers.
#pragma once

#include <optional>

#include "cells/keys.h"

namespace vorlay::web {

inline constexpr int kNoEvent = -1;
inline constexpr int kKeyEvent = 1;

constexpr int EventKind(int word) { return word >> 16 & 0xFF; }

// The key an event carries; none for an event of another kind.
constexpr std::optional<Key> KeyOfEvent(int word) {
  if (word < 0 || EventKind(word) != kKeyEvent) return std::nullopt;
  const auto code = static_cast<std::uint8_t>(word & 0xFF);
  return (word & 0x100) != 0 ? Key::Extended(code) : Key::Char(code);
}

}  // namespace vorlay::web
