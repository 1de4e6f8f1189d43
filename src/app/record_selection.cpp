// Record numbers and ranges of the command line.
#include "app/record_selection.h"

#include <charconv>

namespace vorlay {

namespace {

// Digits only, no sign or blanks: the whole text names one record.
std::optional<int> RecordNumber(std::string_view text) {
  int n = 0;
  // The end must be reached too, or "12x" would pass as 12. A minus sign does parse here, and the
  // range check below then refuses the number; a plus sign, a blank or an overflow is an error at
  // once.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (n < 1 || n > kLastRecordNumber) return std::nullopt;
  return n;
}

}  // namespace

std::optional<RecordSelection> ParseRecordSelection(std::string_view text) {
  if (text == "all") return RecordSelection{.all = true};
  // The first dash splits the text: "3-7" gives 3 and 7. "-5" and "3-" leave an empty side and
  // "1-2-3" leaves "2-3", none of which is a number, so all are refused. Without a dash the first
  // part is the whole text.
  const std::size_t dash = text.find('-');
  const std::optional<int> first = RecordNumber(text.substr(0, dash));
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return RecordSelection{*first, *first};
  const std::optional<int> last = RecordNumber(text.substr(dash + 1));
  // Equal ends are allowed: "5-5" is the same selection as "5".
  if (!last || *last < *first) return std::nullopt;
  return RecordSelection{*first, *last};
}

bool HasNumberMark(std::string_view pattern) { return pattern.find(kNumberMark) != std::string_view::npos; }

int DigitsOf(int n) { return static_cast<int>(std::to_string(n).size()); }

// The width is a minimum: "scr%n.ans" with 7 and width 3 gives "scr007.ans", while a longer number
// is never cut.
std::string NumberedName(std::string_view pattern, int n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  std::string name;
  for (std::size_t at = 0;;) {
    const std::size_t mark = pattern.find(kNumberMark, at);
    // After the last mark the count is far too large, and substr clamps it to the rest of the
    // pattern.
    name.append(pattern.substr(at, mark - at));
    if (mark == std::string_view::npos) return name;
    name += digits;
    at = mark + kNumberMark.size();
  }
}

}  // namespace vorlay
