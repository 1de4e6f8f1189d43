// Parameterised terminfo strings taken apart once and formatted from integers, against
// what the terminal library makes of them (tiparm), and the forms left to a fallback.
#include "terminal/param_string.h"

#include <gtest/gtest.h>
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include <string>

namespace vorlay::test {
namespace {

// A format, two parameters and the exact bytes wanted. A format that uses one parameter has 0 for
// the other.
struct FormatCase {
  const char* name;
  const char* format;
  int first;
  int second;
  const char* expected;
};

// %i adds one to both parameters, so 12 and 39 come out as 13 and 40. In the vt52 row the space is
// 32: 32 + 2 is '"' and 32 + 9 is ')'.
const FormatCase kFormats[] = {
    {"xterm's cursor address", "\x1b[%i%p1%d;%p2%dH", 12, 39, "\x1b[13;40H"},
    {"a count", "\x1b[%p1%dC", 30, 0, "\x1b[30C"},
    {"a column address", "\x1b[%i%p1%dG", 79, 0, "\x1b[80G"},
    {"parameters the other way round", "<%p2%d,%p1%d>", 3, 4, "<4,3>"},
    {"one increment for both", "%i%p1%d %p2%d", 0, 0, "1 1"},
    {"characters with a constant added (vt52)", "\x1bY%p1%' '%+%c%p2%' '%+%c", 2, 9, "\x1bY\")"},
    {"a constant by number", "%p1%{64}%+%c", 1, 0, "A"},
    {"widths", "[%p1%03d|%p2%2d]", 7, 5, "[007| 5]"},
    {"a percent sign", "100%%%p1%d", 5, 0, "100%5"},
    {"no parameters", "\x1b[K", 0, 0, "\x1b[K"},
};

TEST(ParamString, FormatsTheCommonFormsAsTheTerminalLibraryDoes) {
  for (const FormatCase& c : kFormats) {
    SCOPED_TRACE(c.name);
    const std::optional<ParamString> parsed = ParamString::Parse(c.format);
    ASSERT_TRUE(parsed.has_value());
    // The text already there must survive, which shows that Append adds to the end and does not
    // overwrite.
    std::string out = "before:";
    parsed->Append(out, c.first, c.second);
    EXPECT_EQ(out, std::string("before:") + c.expected);
    // Size counts only the bytes Append would add, without the text before them.
    EXPECT_EQ(parsed->Size(c.first, c.second), std::string(c.expected).size());
    // Checks the table itself: a wrong expectation fails here even if the parser shares the
    // mistake.
    EXPECT_EQ(tiparm(c.format, c.first, c.second), std::string(c.expected)) << "the library agrees";
  }
}

TEST(ParamString, LeavesConditionsAndArithmeticToTheFallback) {
  const char* setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  // Parse must refuse, not guess: a condition, a sum of two parameters, a third parameter, a
  // string parameter, and a constant printed as a number.
  for (const char* format : {setaf, "%p1%p2%+%d", "%p3%d", "%p1%s", "%p1%'x'%d"}) {
    SCOPED_TRACE(format);
    EXPECT_FALSE(ParamString::Parse(format).has_value());
  }
  // As Parse refuses this format, Of formats through the callback. Size goes the same way: "<12>"
  // is 4 bytes.
  const ParamString viaLibrary = ParamString::Of(setaf, [](int first, int) { return "<" + std::to_string(first) + ">"; });
  ASSERT_TRUE(viaLibrary.Present());
  std::string out;
  viaLibrary.Append(out, 9);
  EXPECT_EQ(out, "<9>");
  EXPECT_EQ(viaLibrary.Size(12), 4u);
}

TEST(ParamString, AnEmptyFormatIsAMissingCapability) {
  EXPECT_FALSE(ParamString::Of("", [](int, int) { return std::string("x"); }).Present());
  EXPECT_FALSE(ParamString{}.Present());
  // No callback is needed for presence when the format is one that Parse accepts.
  EXPECT_TRUE(ParamString::Of("\x1b[%p1%dX", nullptr).Present());
}

}  // namespace
}  // namespace vorlay::test
