// Our options, the "--" that ends them, and the screen-file parameters that remain.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

TEST(CommandLine, SplitsOptionsFromScreenFileParameters) {
  using Args = std::vector<std::string>;
  struct Case {
    const char* name;
    Args args;
    bool help, version, mono;
    Args params;
    std::string error;
  };
  const Case cases[] = {
      {"nothing", {}, false, false, false, {}, ""},
      {"--help", {"--help"}, true, false, false, {}, ""},
      {"--version", {"--version"}, false, true, false, {}, ""},
      {"--mono before the parameters", {"--mono", "a.scr", "3"}, false, false, true, {"a.scr", "3"}, ""},
      {"--mono between the parameters", {"a.scr", "--mono", "3"}, false, false, true, {"a.scr", "3"}, ""},
      {"-- ends the options", {"--", "--mono", "3"}, false, false, false, {"--mono", "3"}, ""},
      {"a second -- is a parameter", {"a", "--", "--"}, false, false, false, {"a", "--"}, ""},
      {"one dash is a parameter", {"-x"}, false, false, false, {"-x"}, ""},
      {"three parameters", {"--mono", "--", "a", "b", "c"}, false, false, true, {"a", "b", "c"}, ""},
      {"the first unknown option is named", {"--bogus", "a", "--worse"}, false, false, false, {"a"}, "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.help, c.help) << c.name;
    EXPECT_EQ(line.version, c.version) << c.name;
    EXPECT_EQ(line.mono, c.mono) << c.name;
    EXPECT_EQ(line.params, c.params) << c.name;
    EXPECT_EQ(line.error, c.error) << c.name;
  }
}

TEST(CommandLine, FontsTakesTheFolderAfterItOrAfterItsEqualsSign) {
  using Args = std::vector<std::string>;
  const struct {
    Args args;
    std::optional<std::string> fonts;
    Args params;
    std::string error;
  } cases[] = {
      {{"--fonts", "my fonts", "a.scr", "1"}, "my fonts", {"a.scr", "1"}, ""},
      {{"--fonts=--mono"}, "--mono", {}, ""},
      {{"--fonts", "--", "x"}, "--", {"x"}, ""},  // the folder, whatever it is called
      {{"--", "--fonts", "x"}, std::nullopt, {"--fonts", "x"}, ""},
      {{"a", "--fonts"}, std::nullopt, {"a"}, "--fonts needs a folder"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    const std::string name = c.args.front() + " " + c.args.back();
    EXPECT_EQ(line.fonts, c.fonts) << name;
    EXPECT_EQ(line.params, c.params) << name;
    EXPECT_EQ(line.error, c.error) << name;
  }
}

}  // namespace
}  // namespace vorlay::test
