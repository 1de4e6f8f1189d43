// FIGlet and toilet lettering against the figlet program itself: for Debian's fonts and
// for fonts built here to exercise every layout rule, the characters we draw equal
// figlet's output line for line (figlet prints hardblanks as blanks; both sides go
// through the same CP437 mapping, so this checks layout, not the mapping).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/figlet_font.h"
#include "fonts/font_file.h"
#include "fonts/font_fixtures.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using fonts::FontFile;
using fonts::Ink;
using fonts::ReadFontFile;

// Texts that run the layout through letters of every shape: smushing pairs, narrow
// letters (never smushed), German letters, code-tagged ones, and characters a font lacks.
const std::vector<std::string> kTexts = {
    "Hello, World!",
    "The quick brown fox jumps over the lazy dog",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "0123456789",
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    "/\\/\\ \\/ >< [][] {}{} ()() |_|_ __ ||",
    "iIl1|.,:;' i l",
    "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F",  // ÄÖÜäöüß
    "\xC2\xA9\xC2\xB1\xC2\xBF\xC3\x85",                          // ©±¿Å (code-tagged in some)
    "a\xE4\xB8\x80" "b  c",                                      // a, a CJK letter no font has, b
};

// Our lettering of `text` as CP437 rows, and figlet's, side by side.
void ExpectFigletsLines(const std::string& fontPath, const std::string& text) {
  const FontFile file = ReadFontFile(FileBytes(fontPath), fontPath);
  ASSERT_EQ(file.fonts.size(), 1u) << fontPath << ": " << file.error;
  const fonts::LetteringFont& font = *file.fonts[0];
  const std::vector<std::string> ours = CellRows(font.Render(Utf32(text), Ink{}));
  // UTF-8 input through figlet's own utf8 control file; 1000 columns keep it one line.
  const std::vector<std::string> figlets =
      Cp437Lines(RunFiglet({"-w", "1000", "-C", "utf8", "-f", fontPath, "--", text}));
  // figlet prints nothing for a line without a column, such as one of letters the font lacks.
  if (figlets.empty()) {
    EXPECT_EQ(font.Render(Utf32(text), Ink{}).Width(), 0) << fontPath << " \"" << text << "\"";
    return;
  }
  ASSERT_EQ(figlets.size(), static_cast<std::size_t>(font.Height()))
      << fontPath << " \"" << text << "\": figlet must print exactly one line of lettering";
  for (std::size_t row = 0; row < figlets.size(); ++row) {
    EXPECT_EQ(ours[row], figlets[row]) << fontPath << " \"" << text << "\" row " << row;
  }
}

class DebianFonts : public testing::TestWithParam<const char*> {};

TEST_P(DebianFonts, LetteringEqualsFiglets) {
  for (const std::string& text : kTexts) ExpectFigletsLines(std::string(kDebianFontDir) + "/" + GetParam(), text);
}

// The ten FIGlet fonts, and toilet fonts: two fitted ones with block and heavy box
// characters, a zipped full-width one and the braille one.
INSTANTIATE_TEST_SUITE_P(Figlet, DebianFonts,
                         testing::Values("standard.flf", "big.flf", "small.flf", "slant.flf", "banner.flf",
                                         "block.flf", "shadow.flf", "script.flf", "mini.flf", "lean.flf",
                                         "smblock.tlf", "future.tlf", "mono9.tlf", "smbraille.tlf"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name;
                         });

// A font whose letters are two columns of one sub-character each, "cc" above " c", for
// the characters the rules name; '$' is the hardblank, 'i' is one column wide and '0' is
// the letter for characters the font lacks. `layout` is the header's layout part.
std::string RuleFont(const std::string& layout, bool withMissingLetter) {
  const std::string subs = "|/\\[]{}()<>_$XYi";
  std::string font = "flf2a$ 2 2 4 " + layout + "\nrule font\n";
  for (int code = ' '; code <= '~'; ++code) {
    const char c = static_cast<char>(code);
    if (c == ' ') {
      font += "$@\n$@@\n";
    } else if (c == 'i') {
      font += "i@\ni@@\n";
    } else if (subs.find(c) != std::string::npos) {
      font += std::string(2, c) + "@\n " + c + "@@\n";
    } else {
      font += "@\n@@\n";
    }
  }
  for (int german = 0; german < 7; ++german) font += "@\n@@\n";
  if (withMissingLetter) font += "0 MISSING\n##@\n #@@\n";
  return font;
}

// Every ordered pair of the rule characters, in two texts short enough for one line, then
// a lacking character between two.
std::vector<std::string> AllPairs() {
  const std::string subs = "|/\\[]{}()<>_$XYi";
  std::vector<std::string> texts(2);
  for (std::size_t a = 0; a < subs.size(); ++a) {
    for (char b : subs) {
      texts[a % 2] += subs[a];
      texts[a % 2] += b;
    }
  }
  texts[1] += "/q\\ |q|";
  return texts;
}

TEST(FigletLayoutRules, EveryRuleAndModeLaysOutAsFigletDoes) {
  // Old layout and comment count, then print direction and full layout where given.
  const std::vector<std::string> layouts = {
      "-1 1 0 0",    "0 1 0 64",    "0 1 0 128",  "1 1 0 129",  "2 1 0 130",  "4 1 0 132",
      "8 1 0 136",   "16 1 0 144",  "32 1 0 160", "63 1 0 191", "0 1 0 63",   "15 1 0 24463",
      "-1 1",        "0 1",         "15 1",       "63 1",  // no full layout: figlet translates the old one
  };
  TempDir dir;
  for (const std::string& layout : layouts) {
    for (bool missingLetter : {false, true}) {
      dir.Write("rules.flf", RuleFont(layout, missingLetter));
      SCOPED_TRACE("layout \"" + layout + "\"" + (missingLetter ? " with letter 0" : ""));
      for (const std::string& text : AllPairs()) ExpectFigletsLines(dir.Path("rules.flf"), text);
    }
  }
}

TEST(FigletLayoutRules, FigletPrintsOneLineForAWideText) {
  // 120 letters of standard, 720 columns, stay on one line of lettering at -w 1000.
  ExpectFigletsLines(std::string(kDebianFontDir) + "/standard.flf", std::string(60, 'W') + std::string(60, 'i'));
}

}  // namespace
}  // namespace vorlay::test
