// Decimal text to a 16-bit signed integer.
#include "app/number_text.h"

namespace vorlay {

namespace {

// The position of a bad character; past 32767 it is still a failure, never a wrapped 0.
Int16Text BadAt(std::size_t position) {
  return {0, static_cast<std::int16_t>(position < 32767 ? position : 32767)};
}

}  // namespace

Int16Text TextToInt16(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t firstDigit = i;
  std::int32_t number = 0;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch < '0' || ch > '9') return BadAt(i + 1);
    number = number * 10 + (ch - '0');
    if (number > (negative ? 32768 : 32767)) return BadAt(i + 1);
  }
  if (i == firstDigit) return BadAt(i + 1);
  return {static_cast<std::int16_t>(negative ? -number : number), 0};
}

}  // namespace vorlay
