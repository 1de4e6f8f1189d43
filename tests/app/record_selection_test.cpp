// Record numbers, "all" and ranges as the conversions take them, and the names "%n" makes.
#include "app/record_selection.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

// The highest number taken is 32767, so 32768 is refused, and so is 99999999999, which does not
// fit in 32 bits and must not wrap round into the range. Signs, blanks, capitals and an open end
// give no selection instead of being skipped over.
TEST(RecordSelection, ReadsANumberAllOrARange) {
  const struct {
    const char* text;
    std::optional<RecordSelection> expected;
  } cases[] = {
      {"1", RecordSelection{1, 1}},
      {"32767", RecordSelection{32767, 32767}},
      {"007", RecordSelection{7, 7}},
      {"all", RecordSelection{.all = true}},
      {"3-7", RecordSelection{3, 7}},
      {"4-4", RecordSelection{4, 4}},
      {"7-3", std::nullopt},
      {"0", std::nullopt},
      {"0-2", std::nullopt},
      {"32768", std::nullopt},
      {"99999999999", std::nullopt},
      {"-3", std::nullopt},
      {"+3", std::nullopt},
      {" 3", std::nullopt},
      {"3-", std::nullopt},
      {"3-5-7", std::nullopt},
      {"ALL", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<RecordSelection> got = ParseRecordSelection(c.text);
    // Stops the test when only one side has a value, so that neither optional is read empty below.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (!got) continue;
    EXPECT_EQ(got->first, c.expected->first) << c.text;
    EXPECT_EQ(got->last, c.expected->last) << c.text;
    EXPECT_EQ(got->all, c.expected->all) << c.text;
  }
}

TEST(RecordSelection, NumbersEveryMarkZeroPadded) {
  // The width comes from the highest number: DigitsOf(120) is 3, which turns 7 into 007.
  EXPECT_EQ(NumberedName("bbs-%n.ans", 7, DigitsOf(120)), "bbs-007.ans");
  EXPECT_EQ(NumberedName("bbs-%n.ans", 120, DigitsOf(120)), "bbs-120.ans");
  EXPECT_EQ(NumberedName("%n/%n.png", 12, 1), "12/12.png") << "a number wider than asked stays whole";
  EXPECT_EQ(NumberedName("plain.ans", 3, 2), "plain.ans");
  // A percent sign without an n after it is ordinary text.
  EXPECT_EQ(NumberedName("100%.ans", 3, 2), "100%.ans");
}

}  // namespace
}  // namespace vorlay::test
