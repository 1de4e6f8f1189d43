// Screens that reach every corner of the interchange formats, shared by the format tests,
// the fuzzers' seed corpus and the benchmarks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record.h"

namespace vorlay::test {

struct SampleScreen {
  std::string name;
  formats::Record record;
};

// All 256 codes, all 256 attributes, codes and attributes mixed, runs of blanks in every
// background, column 80 filled, row 25 filled, blank, all zero bytes.
std::vector<SampleScreen> SampleScreens();
// The record of the sample screen called `name`.
formats::Record SampleRecord(std::string_view name);

// A record whose cells are `code` in `attr`.
formats::Record FilledRecord(std::uint8_t code, std::uint8_t attr);

// Puts `text` in `attr` from cell (x, y), 0-based, onwards.
void PutText(formats::Record& record, int x, int y, const std::string& text, std::uint8_t attr);

}  // namespace vorlay::test
