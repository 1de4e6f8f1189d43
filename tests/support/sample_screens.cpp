// The sample screens.
#include "support/sample_screens.h"

#include <algorithm>
#include <stdexcept>

namespace vorlay::test {

using formats::kColumns;
using formats::Record;

namespace {

// Builds the named sample records, each a run of code and attribute pairs stored row by row. Some
// are computed for each cell by ByCell or FilledRecord; others start from a blank record and have
// selected cells overwritten through Put, which counts x and y from 0. SampleScreens makes the
// whole list anew on each call, and SampleRecord searches that list by name.
void Put(Record& record, int x, int y, std::uint8_t code, std::uint8_t attr) {
  record[(y * kColumns + x) * 2] = code;
  record[(y * kColumns + x) * 2 + 1] = attr;
}

// The index i runs along the rows from the top left cell. The parameters are plain function
// pointers, so the lambdas passed in cannot capture anything.
Record ByCell(std::uint8_t (*code)(int), std::uint8_t (*attr)(int)) {
  Record record;
  for (int i = 0; i < formats::kColumns * formats::kRows; ++i) {
    record[i * 2] = code(i);
    record[i * 2 + 1] = attr(i);
  }
  return record;
}

// Each row: a letter, then blanks in the row's background (with and without blink and a
// bright foreground), default blanks of growing length between marks, and a row end of
// blanks in the row's colours (odd rows) or in the default colours (even rows).
Record BlankRuns() {
  Record record = formats::BlankRecord();
  for (int y = 0; y < formats::kRows; ++y) {
    const auto bg = static_cast<std::uint8_t>((y % 8) << 4);
    // Rows 0 to 7 and 16 to 23 use foreground 7; rows 8 to 15 and row 24 add blink and bright
    // white. Row 9, for example, has background 10h and attribute 9Fh.
    const auto attr = static_cast<std::uint8_t>(bg | (y / 8 % 2 ? 0x8F : 0x07));
    int x = 0;
    Put(record, x++, y, static_cast<std::uint8_t>('A' + y), attr);
    for (int i = 0; i < 12; ++i) Put(record, x++, y, ' ', attr);
    // The letter and 12 blanks take 13 cells, the gaps 1 + 2 + ... + 8 = 36 and the marks 8, so x
    // ends at 57 and leaves 23 cells for the row end.
    for (int run = 1; run <= 8; ++run) {
      x += run;  // default blanks
      Put(record, x++, y, '*', 0x4E);
    }
    if (y % 2 == 1) {
      for (; x < kColumns; ++x) Put(record, x, y, ' ', attr);
    }
  }
  return record;
}

Record ColumnEighty() {
  Record record = formats::BlankRecord();
  for (int y = 0; y < formats::kRows; ++y) Put(record, kColumns - 1, y, static_cast<std::uint8_t>('0' + y % 10), 0x1F);
  return record;
}

Record RowTwentyFive() {
  Record record = formats::BlankRecord();
  for (int x = 0; x < kColumns; ++x) Put(record, x, formats::kRows - 1, static_cast<std::uint8_t>(0xB0 + x % 3), 0x2A);
  return record;
}

}  // namespace

Record FilledRecord(std::uint8_t code, std::uint8_t attr) {
  Record record;
  // Steps by a whole cell, a code byte and its attribute byte.
  for (std::size_t i = 0; i < record.size(); i += 2) {
    record[i] = code;
    record[i + 1] = attr;
  }
  return record;
}

// Nothing is clipped: the offset is linear, so text running past the last column goes on in the
// next row. The caller must keep it inside the record.
void PutText(Record& record, int x, int y, const std::string& text, std::uint8_t attr) {
  for (const char c : text) Put(record, x++, y, static_cast<std::uint8_t>(c), attr);
}

// The casts keep the low 8 bits, so codes and attributes start again after 255. In the mixed
// screen cell 100 gets code 700 - 512 = 188 and attribute 33 * 11 - 256 = 107.
std::vector<SampleScreen> SampleScreens() {
  return {
      {"all 256 codes", ByCell([](int i) { return static_cast<std::uint8_t>(i); },
                               [](int) { return std::uint8_t{0x07}; })},
      {"all 256 attributes", ByCell([](int i) { return static_cast<std::uint8_t>('A' + i % 26); },
                                    [](int i) { return static_cast<std::uint8_t>(i); })},
      {"codes and attributes mixed", ByCell([](int i) { return static_cast<std::uint8_t>(i * 7); },
                                            [](int i) { return static_cast<std::uint8_t>(i / 3 * 11); })},
      {"blank runs in every background", BlankRuns()},
      {"column 80 filled", ColumnEighty()},
      {"row 25 filled", RowTwentyFive()},
      {"blank", formats::BlankRecord()},
      {"all zero bytes", FilledRecord(0, 0)},
  };
}

Record SampleRecord(std::string_view name) {
  const std::vector<SampleScreen> screens = SampleScreens();
  const auto found = std::find_if(screens.begin(), screens.end(), [&](const SampleScreen& s) { return s.name == name; });
  if (found == screens.end()) throw std::invalid_argument("no sample screen \"" + std::string(name) + "\"");
  // Returned by value, since the list it was found in ends with this call.
  return found->record;
}

}  // namespace vorlay::test
