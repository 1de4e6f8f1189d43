// Which records of a screen file a conversion names: one number N, "all", or a range "A-B",
// each record from 1 to 32767; and the output names that "%n" numbers, one per record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlay {

inline constexpr int kLastRecordNumber = 32767;

struct RecordSelection {
  int first = 0;
  int last = 0;     // equal to first for one number
  bool all = false;  // first and last are then taken from the file

  bool Single() const { return !all && first == last; }
};

// Nothing when the text is none of the three, or a range runs backwards.
std::optional<RecordSelection> ParseRecordSelection(std::string_view text);

inline constexpr std::string_view kNumberMark = "%n";
bool HasNumberMark(std::string_view pattern);
// Every "%n" of `pattern` as `n`, zero-padded to `width` digits.
std::string NumberedName(std::string_view pattern, int n, int width);
// The digits of `n`: the width that numbers every record up to `n` alike.
int DigitsOf(int n);

}  // namespace vorlay
