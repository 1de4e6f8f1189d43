// The string helpers that build panel and field text, one table each.
#include <gtest/gtest.h>

#include "screen/strings.h"

namespace vorlay::test {
namespace {

// Runs the string helpers over tables of inputs and expected results, with direct calls for
// RepeatChar. EXPECT_EQ lets a loop go on after a mismatch, and SCOPED_TRACE adds the row's input
// to the failure message. For CentreStr, "ab" in width 7 leaves five spare cells, two before the
// text and three after it.
TEST(CentreStr, CentresInFillWithTheSpareOnTheRightOrCuts) {
  struct Row { const char* text; int width; char fill; const char* want; };
  const Row rows[] = {
      {"ab", 7, '*', "**ab***"}, {"ab", 6, '-', "--ab--"}, {"", 3, '.', "..."},
      {"abc", 3, '*', "abc"},    {"abcdef", 4, '*', "abcd"}, {"ab", 0, '*', ""},
      {"ab", -3, '*', ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " in " + std::to_string(row.width));
    EXPECT_EQ(CentreStr(row.text, row.width, row.fill), row.want);
  }
}

TEST(RepeatChar, GivesCountCopies) {
  EXPECT_EQ(RepeatChar('=', 3), "===");
  EXPECT_EQ(RepeatChar('\xDB', 2), "\xDB\xDB");
  EXPECT_EQ(RepeatChar('=', 0), "");
  EXPECT_EQ(RepeatChar('=', -1), "");
  EXPECT_EQ(RepeatChar('-', 255).size(), 255u);
}

TEST(IntStr, RightAlignsInAtLeastWidthAndNeverCuts) {
  struct Row { std::int32_t value; int width; const char* want; };
  // The lowest value is spelt -2147483647 - 1 because the literal 2147483648 does not fit in a
  // 32-bit int.
  const Row rows[] = {
      {7, 2, " 7"},  {-5, 2, "-5"}, {123, 2, "123"}, {-7, 4, "  -7"}, {0, 0, "0"},
      {42, -3, "42"}, {2147483647, 1, "2147483647"}, {-2147483647 - 1, 0, "-2147483648"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.value) + " in " + std::to_string(row.width));
    EXPECT_EQ(IntStr(row.value, row.width), row.want);
  }
}

TEST(TrimChar, RemovesTheCharacterFromBothEndsOnly) {
  struct Row { const char* text; char ch; const char* want; };
  // "\xFF" "a\xFF" is split in two because a hex escape takes in all the hex digits that follow
  // it, and a is one of them.
  const Row rows[] = {
      {"   ", ' ', ""},         {"", ' ', ""},          {"  a b  ", ' ', "a b"},
      {"**x*y**", '*', "x*y"},  {"xx", '*', "xx"},      {"\xFF" "a\xFF", '\xFF', "a"},
      {"  SCREENS.VOR", ' ', "SCREENS.VOR"},
  };
  for (const Row& row : rows) {
    // The quotes make leading and trailing blanks visible in the failure message.
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    EXPECT_EQ(TrimChar(row.text, row.ch), row.want);
  }
}

TEST(UpperStr, RaisesOnlyAToZ) {
  struct Row { const char* text; const char* want; };
  const Row rows[] = {
      {"abc xyz", "ABC XYZ"},
      {"09!@[`{~", "09!@[`{~"},  // 60h and 7Bh sit just outside a-z
      {"\x81\xE1\xA0\xFF", "\x81\xE1\xA0\xFF"},  // code page letters from 80h up stay
      {"Mixed.Vor", "MIXED.VOR"},
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(UpperStr(row.text), row.want);
  }
}

}  // namespace
}  // namespace vorlay::test
