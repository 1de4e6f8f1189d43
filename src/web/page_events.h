// What the page hands the editor, one number an event: the event's kind in bits 16-23 and
// what it carries below. A key (kind 1) has its code in bits 0-7, with bit 8 set when it
// is an extended key. A pointer event (kind 2) has the column in bits 0-7, the row in bits
// 8-13 and the action in bits 14-15 (press, drag, release, as PointerAction counts them),
// on a cell of the design only. web/keys.js and web/pointer.js write the numbers.
#pragma once

#include <optional>

#include "cells/keys.h"
#include "cells/video.h"

namespace vorlay::web {

inline constexpr int kNoEvent = -1;
inline constexpr int kKeyEvent = 1;
inline constexpr int kPointerEvent = 2;

constexpr int EventKind(int word) { return word >> 16 & 0xFF; }

// The pointer event a word of kind 2 carries: none for an action the editor does not
// know or a cell off the design, which the page never sends.
constexpr std::optional<Key> PointerOfEvent(int word) {
  const int x = word & 0xFF;
  const int y = word >> 8 & 0x3F;
  const int action = word >> 14 & 0x3;
  if (action > static_cast<int>(PointerAction::kRelease)) return std::nullopt;
  if (x < 1 || x > kScreenColumns || y < 1 || y > kScreenRows) return std::nullopt;
  return Key::Pointer(static_cast<PointerAction>(action), x, y);
}

// The key an event carries, a pointer event being one; none for an event of another kind.
constexpr std::optional<Key> KeyOfEvent(int word) {
  if (word < 0) return std::nullopt;
  switch (EventKind(word)) {
    case kKeyEvent: {
      const auto code = static_cast<std::uint8_t>(word & 0xFF);
      return (word & 0x100) != 0 ? Key::Extended(code) : Key::Char(code);
    }
    case kPointerEvent:
      return PointerOfEvent(word);
    default:
      return std::nullopt;
  }
}

}  // namespace vorlay::web
