// String helpers; see strings.h.
#include "screen/strings.h"

#include <algorithm>

namespace vorlay {

namespace {
// Clamping comes before the casts to std::size_t, where a negative count would turn into a huge
// length.
int ClampCount(int count) { return std::clamp(count, 0, kMaxText); }
}  // namespace

std::string CentreStr(std::string_view text, int width, char fill) {
  width = ClampCount(width);
  const int length = static_cast<int>(text.size());
  if (length >= width) return std::string(text.substr(0, static_cast<std::size_t>(width)));
  std::string result(static_cast<std::size_t>(width), fill);
  // The halving rounds down, so the spare fill falls on the right: "abc" in width 8 starts at
  // index 2, with two fills before it and three after.
  result.replace(static_cast<std::size_t>((width - length) / 2), text.size(), text);
  return result;
}

std::string RepeatChar(char ch, int count) {
  return std::string(static_cast<std::size_t>(ClampCount(count)), ch);
}

std::string IntStr(std::int32_t value, int width) {
  std::string digits = std::to_string(value);
  // A minus sign counts as one of the digits here: -42 in width 5 gets two blanks.
  const int pad = width - static_cast<int>(digits.size());
  if (pad > 0) digits.insert(0, static_cast<std::size_t>(pad), ' ');
  return digits;
}

std::string TrimChar(std::string_view text, char ch) {
  const auto first = text.find_first_not_of(ch);
  // Empty text, or text made of ch alone, ends here; substr would throw with npos as its start.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(ch);
  return std::string(text.substr(first, last - first + 1));
}

char UpperChar(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return (code >= 'a' && code <= 'z') ? static_cast<char>(code - 0x20) : ch;
}

std::string UpperStr(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpperChar);
  return result;
}

}  // namespace vorlay
