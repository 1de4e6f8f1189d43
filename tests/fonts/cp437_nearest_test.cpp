// Characters of fonts on the CP437 screen: the code page's own glyphs, and the nearest it
// has for the rest, never a question mark.
#include "fonts/cp437_nearest.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vorlay::test {
namespace {

using fonts::Cp437Nearest;

// The rows go by kind: the code page's own glyphs first, then line drawing, part blocks, braille,
// and letters in other dress. Braille goes by its count of dots, the set bits of the low byte:
// U+2817 has 17h, four bits, and so gets the half shade B1h.
TEST(Cp437Nearest, CharactersTheCodePageLacksBecomeTheNearestItHas) {
  const struct {
    char32_t ch;
    std::uint8_t code;
    const char* what;
  } cases[] = {
      {U'A', 'A', "ASCII is itself"},
      {U'─', 0xC4, "a line CP437 has"},
      {U'╬', 0xCE, "a double line CP437 has"},
      {U'☺', 0x01, "a symbol drawn at a control code"},
      {U'━', 0xC4, "heavy horizontal"},
      {U'┃', 0xB3, "heavy vertical"},
      {U'┏', 0xDA, "heavy corner"},
      {U'┛', 0xD9, "heavy corner"},
      {U'┣', 0xC3, "heavy tee"},
      {U'╋', 0xC5, "heavy cross"},
      {U'┅', 0xC4, "dashed line"},
      {U'╭', 0xDA, "rounded corner"},
      {U'╯', 0xD9, "rounded corner"},
      {U'╸', 0xC4, "half line"},
      {U'╻', 0xB3, "half line"},
      {U'▖', 0xDC, "lower-left quadrant: the lower half"},
      {U'▝', 0xDF, "upper-right quadrant: the upper half"},
      {U'▙', 0xDB, "three quadrants: the full block"},
      {U'▚', 0xB1, "two quadrants on a diagonal: the half shade"},
      {U'▃', 0xDC, "lower three eighths"},
      {U'▇', 0xDB, "lower seven eighths"},
      {U'▎', 0xDD, "left quarter"},
      {U'⠁', 0xB0, "braille, one dot"},
      {U'⠗', 0xB1, "braille, four dots"},
      {U'⣿', 0xB2, "braille, eight dots"},
      {U'\u2800', ' ', "braille without dots"},
      {U'Ⓑ', 'B', "circled letter"},
      {U'ⓩ', 'z', "circled small letter"},
      {U'③', '3', "circled digit"},
      {U'Ａ', 'A', "full-width letter"},
      {U'～', '~', "full-width tilde"},
      {U'Ã', 'A', "accented letter"},
      {U'ø', 'o', "slashed o"},
      {U'©', 'c', "copyright sign"},
      {U'\u0085', ' ', "a control character draws nothing"},
      {U'\u0007', ' ', "so does a C0 one"},
      {U'中', 0xFE, "no likeness: a small square"},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide those after it.
  for (const auto& c : cases) EXPECT_EQ(Cp437Nearest(c.ch), c.code) << c.what;
}

TEST(Cp437Nearest, OnlyAQuestionMarkIsAQuestionMark) {
  // The range runs through the first three planes, 196608 values, and takes in the surrogates,
  // which are no characters but must still get some other code.
  for (char32_t ch = 0; ch < 0x30000; ++ch) {
    // Full-width forms go to their ASCII ones, as the full-width A does above, so the full-width
    // question mark is exempt too.
    if (ch == U'?' || ch == U'？') continue;
    // ASSERT stops at the first failure instead of printing thousands. The cast makes the value
    // print as a hex number, since C++20 streams refuse a char32_t.
    ASSERT_NE(Cp437Nearest(ch), '?') << "U+" << std::hex << static_cast<std::uint32_t>(ch);
  }
}

}  // namespace
}  // namespace vorlay::test
