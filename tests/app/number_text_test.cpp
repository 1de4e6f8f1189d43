// Decimal text to a 16-bit signed number, and the position of the first bad character.
#include "app/number_text.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

TEST(TextToInt16, ConvertsOrNamesTheFirstBadCharacter) {
  struct Case {
    const char* text;
    std::int16_t error;
    std::int16_t value;  // when error is 0
  };
  const Case cases[] = {
      {"7", 0, 7},         {"  42", 0, 42},        {"-5", 0, -5},        {"+12", 0, 12},
      {"007", 0, 7},       {"32767", 0, 32767},    {"-32768", 0, -32768},
      {"32768", 5, 0},     {"-32769", 6, 0},       {"99999", 5, 0},      {"1234567", 6, 0},
      {"12a", 3, 0},       {"1e3", 2, 0},          {"a", 1, 0},          {"1 ", 2, 0},
      {"", 1, 0},          {"  ", 3, 0},           {"-", 2, 0},          {"--1", 2, 0},
      {"\xB3" "1", 1, 0},
  };
  for (const Case& c : cases) {
    const Int16Text parsed = TextToInt16(c.text);
    EXPECT_EQ(parsed.badAt, c.error) << '"' << c.text << '"';
    if (c.error == 0) {
      EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
}  // namespace vorlay::test

namespace vorlay::test {
namespace {

TEST(TextToInt16, FarOutBadCharacterIsNeverAWrappedSuccess) {
  EXPECT_EQ(TextToInt16(std::string(70000, ' ') + "x").badAt, 32767);
}

}  // namespace
}  // namespace vorlay::test
