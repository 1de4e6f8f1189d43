// Text to a 16-bit number as the command line and the number fields deliver it.
#include <gtest/gtest.h>

#include "core/number_text.h"

namespace vorlay::test {
namespace {

TEST(TextToInt16, GivesTheValueOrThePositionOfTheFirstBadCharacter) {
  struct Case {
    std::string text;
    std::int16_t result;
    std::int16_t value;  // when the result is 0
  };
  const Case cases[] = {
      {"13", 0, 13},
      {"  7", 0, 7},
      {"-32768", 0, -32768},
      {"+5", 0, 5},
      {"2x", 2, 0},
      {"32768", 5, 0},
      {"", 1, 0},
      {"-", 2, 0},
      {std::string(70000, ' ') + "x", 32767, 0},  // far out, but never a wrapped success
  };
  for (const Case& c : cases) {
    std::int16_t value = 0;
    const std::string shown = c.text.size() > 20 ? "70000 blanks then x" : "\"" + c.text + "\"";
    EXPECT_EQ(TextToInt16(c.text, value), c.result) << shown;
    if (c.result == 0) {
      EXPECT_EQ(value, c.value) << shown;
    }
  }
}

}  // namespace
}  // namespace vorlay::test
