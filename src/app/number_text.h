// Text to a 16-bit signed number as the command line and the dialogs read it: leading
// blanks, an optional sign, decimal digits.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorlay {

struct Int16Text {
  std::int16_t value = 0;
  // 0 on success, otherwise the 1-based position of the first bad character (a value that
  // leaves the 16-bit range is bad at the digit that overflows it).
  std::int16_t badAt = 0;
};

Int16Text TextToInt16(std::string_view text);

}  // namespace vorlay
