// Attribute bytes that recur across panels and tools (bits 0-3 foreground with bright,
// 4-6 background, 7 blink).
#pragma once

#include <cstdint>

namespace vorlay::attr {

inline constexpr std::uint8_t kPanel = 0x0E;      // yellow on black: panels, frames, prompts
inline constexpr std::uint8_t kNotFound = 0x1E;   // yellow on blue: not-found panels, no memory
inline constexpr std::uint8_t kDiskError = 0x8C;  // blinking light red on black
inline constexpr std::uint8_t kMarker = 0x70;     // black on light grey: large-letter marker
inline constexpr std::uint8_t kBackgroundMask = 0x70;
inline constexpr std::uint8_t kForegroundMask = 0x8F;  // foreground, bright and blink bits

}  // namespace vorlay::attr
