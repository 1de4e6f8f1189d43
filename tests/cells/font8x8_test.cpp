// The built-in 8x8 font: the PC's glyph shapes, top row first, bit 7 leftmost, and
// nothing beyond code 127.
#include "cells/font8x8.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

struct GlyphCase {
  const char* name;
  std::uint8_t code;
  Glyph8x8 rows;
};

// A few glyphs as the PC draws them; "g" has its descender in the bottom row.
constexpr GlyphCase kGlyphs[] = {
    {"code 0 is empty", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"smiley", 1, {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},
    {"blank", ' ', {0, 0, 0, 0, 0, 0, 0, 0}},
    {"A", 'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
    {"g", 'g', {0x00, 0x00, 0x76, 0xCC, 0xCC, 0x7C, 0x0C, 0xF8}},
    {"house", 127, {0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0x00}},
    {"code 128 has no glyph", 128, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"code 255 has no glyph", 255, {0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(Font8x8, GlyphsHaveThePcShapes) {
  for (const GlyphCase& c : kGlyphs) {
    EXPECT_EQ(FontGlyph8x8(c.code), c.rows) << c.name;
  }
}

}  // namespace
}  // namespace vorlay::test
