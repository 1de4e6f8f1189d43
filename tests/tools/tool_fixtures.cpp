// Expected frames and screens for the tool tests.
#include "tool_fixtures.h"

#include <gtest/gtest.h>

#include <array>

#include "support/snapshot.h"

namespace vorlay::test {

// `kLines` is indexed by style - 1, and `put` picks one glyph by its place in the six-byte string.
// This works because the strings are CP437, one byte a glyph; in UTF-8 the offsets would not
// match.
void PaintFrame(Video& video, int x1, int y1, int x2, int y2, std::uint8_t style,
                std::uint8_t attr) {
  // Horizontal, vertical, then the corners top-left, top-right, bottom-left, bottom-right.
  static const std::array<std::string, 4> kLines = {Cp437("─│┌┐└┘"), Cp437("═║╔╗╚╝"),
                                                    Cp437("─║╓╖╙╜"), Cp437("═│╒╕╘╛")};
  const bool lineStyle = style >= 1 && style <= 4;
  // Six copies of the character let the drawing below use the same glyph positions for either kind
  // of style.
  const std::string glyphs = lineStyle ? kLines[style - 1] : std::string(6, static_cast<char>(style));
  auto put = [&](int x, int y, int glyph) { Put(video, x, y, glyphs.substr(glyph, 1), attr); };
  // The sides stop short of the corners, so a frame two cells wide has no horizontal pieces.
  for (int x = x1 + 1; x < x2; ++x) {
    put(x, y1, 0);
    put(x, y2, 0);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    put(x1, y, 1);
    put(x2, y, 1);
  }
  put(x1, y1, 2);
  put(x2, y1, 3);
  put(x1, y2, 4);
  put(x2, y2, 5);
}

std::string Screen(const Video& video) { return TextSnapshot(video) + AttrSnapshot(video); }

void ExpectSameScreen(const Video& actual, const Video& expected, const std::string& what) {
  EXPECT_EQ(TextSnapshot(actual), TextSnapshot(expected)) << what;
  EXPECT_EQ(AttrSnapshot(actual), AttrSnapshot(expected)) << what;
}

void ExpectScreen(const Video& actual, void (*arrange)(Video&), const std::vector<CellRun>& changes) {
  Video expected;
  arrange(expected);
  // Runs are applied in order, so a later one wins where two overlap.
  for (const CellRun& run : changes) Put(expected, run.x, run.y, run.text, run.attr);
  ExpectSameScreen(actual, expected);
}

}  // namespace vorlay::test
