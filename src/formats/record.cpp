// The blank record.
#include "formats/record.h"

namespace vorlay::formats {

namespace {

// Fills a blank picture record at compile time, writing character and attribute bytes in pairs, so
// BlankRecord just returns a ready-made array.
constexpr Record BuildBlankRecord() {
  Record record{};
  for (std::size_t i = 0; i < record.size(); i += 2) {
    record[i] = kBlankChar;
    record[i + 1] = kDefaultAttr;
  }
  return record;
}

constexpr Record kBlankRecord = BuildBlankRecord();

}  // namespace

Record BlankRecord() { return kBlankRecord; }

}  // namespace vorlay::formats
