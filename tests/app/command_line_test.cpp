// Our options, the "--" that ends them, the screen-file parameters that remain, and the
// options of a conversion: their values, and what each may go with.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

using Args = std::vector<std::string>;

// Each row states all five outcomes, not just the one its name is about, so an option that leaked
// into another field would fail its row. The rows go through ParseCommandLine alone; nothing here
// opens a.scr.
TEST(CommandLine, SplitsOptionsFromScreenFileParameters) {
  struct Case {
    const char* name;
    Args args;
    bool help, version, mono;
    Args params;
    std::string error;
  };
  // The first -- is dropped and switches option reading off; whatever follows is kept as it
  // stands. So {"a", "--", "--"} leaves {"a", "--"}: one marker consumed, the second a plain
  // parameter.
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
      {"the first unknown option is named", {"--bogus", "a", "--worse"}, false, false, false, {"a"},
       "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.help, c.help) << c.name;
    EXPECT_EQ(line.version, c.version) << c.name;
    // The palette is an optional, and an empty one compares unequal to any value, so a line
    // without --mono gives false here rather than an error.
    EXPECT_EQ(line.terminal.palette == Palette::kMonochrome, c.mono) << c.name;
    EXPECT_EQ(line.params, c.params) << c.name;
    // An unknown option does not stop the sorting of parameters: with --bogus, a and --worse the
    // error keeps naming --bogus, the first one, while a still arrives in params.
    EXPECT_EQ(line.error, c.error) << c.name;
  }
}

// Both spellings of a value are tried. The argument after --fonts is taken unread, so in
// {"--fonts", "--", "x"} the -- is the folder and does not end the options. After a real --,
// though, --fonts is itself a parameter and the folder stays unset.
TEST(CommandLine, FontsTakesTheFolderAfterItOrAfterItsEqualsSign) {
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
      {{"a", "--fonts"}, std::nullopt, {"a"}, "--fonts needs a value"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    // The label is made of the first and last argument, so a row added here needs at least one
    // argument: front() and back() on an empty vector are undefined.
    const std::string name = c.args.front() + " " + c.args.back();
    EXPECT_EQ(line.fonts, c.fonts) << name;
    EXPECT_EQ(line.params, c.params) << name;
    EXPECT_EQ(line.error, c.error) << name;
  }
}

TEST(CommandLine, TakesAConversionWithItsOptionsInAnyOrder) {
  // One long line mixes both value spellings with flags and parameters. The -- after --group is
  // that option's value, so --format and --separate behind it are still read as options, and
  // bbs.scr and all are what is left as params, in their order.
  const CommandLine line = ParseCommandLine({"--ice", "--title", "Night -- city", "bbs.scr", "--export=out-%n.png",
                                             "--9px", "--blink-frames", "--author=me", "--group", "--",
                                             "--format", "png", "--separate", "all"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.transfer, Transfer::kExport);
  EXPECT_EQ(line.transferPath, "out-%n.png");
  EXPECT_EQ(line.formatName, "png");
  EXPECT_TRUE(line.separate);
  EXPECT_TRUE(line.render.ice);
  EXPECT_TRUE(line.render.ninePixel);
  EXPECT_TRUE(line.render.blinkFrames);
  EXPECT_EQ(line.render.title, "Night -- city");
  EXPECT_EQ(line.render.author, "me");
  EXPECT_EQ(line.render.group, "--") << "a value is taken as it stands";
  EXPECT_EQ(line.params, (Args{"bbs.scr", "all"}));

  // A lone - is accepted as the path of --import; it is neither an unknown option nor a parameter.
  const CommandLine import = ParseCommandLine({"--import", "-", "--format=ans", "f.scr", "2"});
  EXPECT_EQ(import.error, "");
  EXPECT_EQ(import.transfer, Transfer::kImport);
  EXPECT_EQ(import.transferPath, "-");
  EXPECT_EQ(import.formatName, "ans");
}

// The first row, with no arguments, fixes the defaults the others vary from: no palette chosen,
// ascii off, mouse on, ice off. Palette options do not conflict: a later one replaces an earlier,
// so --mono followed by --palette vga ends as kVga.
TEST(CommandLine, TakesHowTheTerminalShowsAndReadsTheScreen) {
  const struct {
    Args args;
    std::optional<Palette> palette;
    bool ascii, mouse, ice;
  } cases[] = {
      {{}, std::nullopt, false, true, false},
      {{"--palette", "vga"}, Palette::kVga, false, true, false},
      {{"--palette=256"}, Palette::k256, false, true, false},
      {{"--palette", "16"}, Palette::kSixteen, false, true, false},
      {{"--palette", "mono"}, Palette::kMonochrome, false, true, false},
      {{"--mono"}, Palette::kMonochrome, false, true, false},
      {{"--mono", "--palette", "vga"}, Palette::kVga, false, true, false},  // the last one says
      {{"--ascii", "--no-mouse", "--ice", "a.scr", "1"}, std::nullopt, true, false, true},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    const std::string name = testing::PrintToString(c.args);
    EXPECT_EQ(line.error, "") << name;
    // Two optionals are compared, so nullopt in a row demands that the palette was left unset, not
    // merely that it differs from the named ones.
    EXPECT_EQ(line.terminal.palette, c.palette) << name;
    EXPECT_EQ(line.terminal.ascii, c.ascii) << name;
    EXPECT_EQ(line.terminal.mouse, c.mouse) << name;
    // The ice flag lands in the render options even when no conversion is asked for, and unlike
    // --9px or --title in the refusals below it is no error there.
    EXPECT_EQ(line.render.ice, c.ice) << name;
  }
}

// Three kinds of refusal: a value missing or not wanted, two conversions at once (the same one
// twice counts too), and an option whose conversion is absent or the wrong one. Just the error
// text is compared, so these rows say nothing about the other fields of a refused line.
TEST(CommandLine, RefusesOptionsOutsideWhatTheyGoWith) {
  const struct {
    Args args;
    std::string error;
  } cases[] = {
      {{"--export"}, "--export needs a value"},
      {{"a.scr", "1", "--import"}, "--import needs a value"},
      {{"--mono=yes"}, "--mono takes no value"},
      {{"--export", "a.ans", "--import", "b.ans", "f.scr", "1"}, "give one --export or --import"},
      {{"--export", "a.ans", "--export", "b.ans", "f.scr", "1"}, "give one --export or --import"},
      {{"--format", "ans", "f.scr", "1"}, "--format goes with --export or --import"},
      {{"--palette", "24bit"}, "--palette takes vga, 256, 16 or mono, not 24bit"},
      {{"--palette"}, "--palette needs a value"},
      {{"--no-mouse=yes"}, "--no-mouse takes no value"},
      {{"--import", "a.ans", "--9px", "f.scr", "1"}, "--9px goes with --export"},
      {{"--import", "a.ans", "--separate", "f.scr", "1"}, "--separate goes with --export"},
      {{"--import", "a.ans", "--title", "x", "f.scr", "1"}, "--title goes with --export"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace vorlay::test
