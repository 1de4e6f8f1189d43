// Helpers for driving one tool with a script of named keys and checking the screen it
// leaves: key scripts such as "Down Right*3 Enter x", running a tool until it returns or
// waits for more keys, and expected screens written as a fixture plus changed cells.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"

namespace vorlay::test {

// A cell run that a case expects to differ from the fixture: text from (x, y) eastwards.
struct CellRun {
  int x, y;
  std::string text;  // CP437 bytes
  std::uint8_t attr;
};

// Compares the whole screen, text and attributes, with the fixture plus the changed runs.
inline void ExpectScreen(const Video& actual, const std::function<void(Video&)>& arrange,
                         const std::vector<CellRun>& changes) {
  Video expected;
  arrange(expected);
  for (const CellRun& run : changes) Put(expected, run.x, run.y, run.text, run.attr);
  EXPECT_EQ(TextSnapshot(actual), TextSnapshot(expected));
  EXPECT_EQ(AttrSnapshot(actual), AttrSnapshot(expected));
}

}  // namespace vorlay::test
