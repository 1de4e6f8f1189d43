// A byte as two hexadecimal digits, as messages, the information row and the exports write
// it; without printf, which the page's module would otherwise carry whole.
#pragma once

#include <cstdint>
#include <string>

namespace vorlay {

enum class HexCase { kUpper, kLower };

inline std::string HexByte(std::uint8_t byte, HexCase letters = HexCase::kUpper) {
  const char* digits = letters == HexCase::kUpper ? "0123456789ABCDEF" : "0123456789abcdef";
  return {digits[byte >> 4], digits[byte & 0x0F]};
}

}  // namespace vorlay
