// String helpers for building panel and field text. Strings hold raw CP437 bytes
// and are at most 255 characters long, as the screen's texts are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlay {

inline constexpr int kMaxText = 255;

// Exactly `width` characters: text centred in fill, the odd spare fill on the right;
// a text as long as width or longer is cut to its first width characters.
std::string CentreStr(std::string_view text, int width, char fill);
std::string RepeatChar(char ch, int count);
// Decimal, right-aligned with blanks to at least `width` characters; never cut.
std::string IntStr(std::int32_t value, int width);
std::string TrimChar(std::string_view text, char ch);
// a-z to A-Z; every other byte, including those from 80h up, unchanged.
std::string UpperStr(std::string_view text);
char UpperChar(char ch);

}  // namespace vorlay
