// UTF-8 as terminals and file names carry it: which bytes may start a character and what
// may follow, so that overlong forms, surrogates and code points past U+10FFFF are never
// taken for characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlay {

struct Utf8Lead {
  int continuationBytes;
  char32_t bits;  // the lead byte's part of the code point
  // The range the first continuation byte must lie in; later ones lie in 80h-BFh.
  std::uint8_t nextLow;
  std::uint8_t nextHigh;
};

// Nothing for a byte that cannot start a character of more than one byte.
std::optional<Utf8Lead> Utf8LeadOf(std::uint8_t lead);

struct Utf8Char {
  std::optional<char32_t> ch;  // nothing when the bytes are not UTF-8
  std::size_t length;          // bytes taken: the character's, or the one bad byte
};

// The character at the start of `text`, which must not be empty.
Utf8Char DecodeUtf8(std::string_view text);

}  // namespace vorlay
