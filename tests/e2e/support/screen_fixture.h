// Screen files for fixtures: one 4000-byte record of character/attribute cells in the
// PC layout, each cell given by a rule on its column and row (both 1-based).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vorlay::e2e {

using CellRule = std::function<std::pair<std::uint8_t, std::uint8_t>(int x, int y)>;

inline std::string ScreenRecord(const CellRule& rule) {
  std::string record;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const auto [code, attr] = rule(x, y);
      record += static_cast<char>(code);
      record += static_cast<char>(attr);
    }
  }
  return record;
}

// A design in which every cell differs from its neighbours: printable characters (none
// of the codes an ANSI file cannot carry), every attribute, blink included, somewhere.
inline std::string DistinctDesign() {
  return ScreenRecord([](int x, int y) {
    return std::make_pair(static_cast<std::uint8_t>(33 + (x * 7 + y * 13) % 90),
                          static_cast<std::uint8_t>((x * 5 + y * 3) % 256));
  });
}

}  // namespace vorlay::e2e
