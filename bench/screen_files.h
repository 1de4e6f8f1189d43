// The screen files the terminal benchmarks run the program on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "support/screen_fixture.h"

namespace vorlay::bench {

// Blanks in one attribute.
inline std::string PlainScreen(std::uint8_t attr) {
  return e2e::ScreenRecord([&](int, int) { return std::make_pair(std::uint8_t{' '}, attr); });
}

// A design with varied colours: glyphs from all over the code page, colour runs of 3-5 cells.
inline std::string BusyScreen() {
  return e2e::ScreenRecord([](int x, int y) {
    const int code = 33 + (x * 7 + y * 13) % 220;
    const int attr = ((x + 2 * y) / 4 * 37 + y) % 128;
    return std::make_pair(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(attr));
  });
}

// Help pages 1-3 and the opening screen: a title on a blank page.
inline std::string HelpFile() {
  std::string file;
  for (int page = 1; page <= 4; ++page) {
    const std::string title = "Help page " + std::to_string(page);
    file += e2e::ScreenRecord([&](int x, int y) {
      const bool inTitle = y == 1 && x <= static_cast<int>(title.size());
      return std::make_pair(static_cast<std::uint8_t>(inTitle ? title[x - 1] : ' '), std::uint8_t{0x0E});
    });
  }
  return file;
}

}  // namespace vorlay::bench
