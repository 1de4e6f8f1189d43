// Reading FIGlet and toilet fonts: the header, endmarks, line endings, code tags, the
// encodings, and fonts that are damaged or cut short. How letters are laid out is checked
// against figlet itself in figlet_oracle_test.cpp.
#include "fonts/figlet_font.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "fonts/font_fixtures.h"

namespace vorlay::test {
namespace {

using fonts::FigletFont;
using fonts::Ink;
namespace layout = fonts::figlet_layout;

// A font one row tall: `header` after the signature, the ASCII letters (each "@" unless
// `rows` gives its line as it stands in the file), the German ones, then `tail`.
std::string OneRowFont(const std::string& header, const std::map<char, std::string>& rows = {},
                       const std::string& tail = "", const std::string& eol = "\n") {
  std::string font = "flf2a" + header + eol;
  for (int code = ' '; code <= '~'; ++code) {
    const auto found = rows.find(static_cast<char>(code));
    font += (found == rows.end() ? std::string("@") : found->second) + eol;
  }
  for (int german = 0; german < 7; ++german) font += "@" + eol;
  return font + tail;
}

std::unique_ptr<FigletFont> Parsed(const std::string& text, std::string& error) {
  return FigletFont::Parse(AsBytes(text), "test", error);
}

std::string RowOf(const FigletFont& font, const std::u32string& text) {
  return CellRows(font.Render(text, Ink{})).at(0);
}

TEST(FigletFonts, TheHeaderIsReadInFull) {
  std::string error;
  const std::vector<std::uint8_t> bytes = FileBytes(std::string(kDebianFontDir) + "/standard.flf");
  const std::unique_ptr<FigletFont> font = FigletFont::Parse(bytes, "standard", error);
  ASSERT_TRUE(font) << error;
  const fonts::FigletHeader& h = font->Header();
  EXPECT_FALSE(h.toilet);
  EXPECT_EQ(h.hardblank, U'$');
  EXPECT_EQ(h.height, 6);
  EXPECT_EQ(h.baseline, 5);
  EXPECT_EQ(h.maxLength, 16);
  EXPECT_EQ(h.oldLayout, 15);
  EXPECT_EQ(h.commentLines, 11);
  EXPECT_EQ(h.printDirection, 0);
  EXPECT_EQ(h.fullLayout, 24463);
  EXPECT_EQ(h.codetagCount, 229);
  EXPECT_EQ(font->Height(), 6);
  EXPECT_EQ(font->Name(), "standard");
}

TEST(FigletFonts, TheLayoutComesFromTheFullLayoutElseFromTheOldOne) {
  struct LayoutCase {
    const char* header;
    int layout;
  };
  const LayoutCase cases[] = {
      {"$ 1 1 4 15 0 0 24463", 143},  // vertical bits are not ours
      {"$ 1 1 4 -1 0 0 0", 0},
      {"$ 1 1 4 0 0 0 64", layout::kFitting},
      {"$ 1 1 4 0 0", layout::kFitting},         // old layout 0: fitting
      {"$ 1 1 4 -1 0", 0},                        // -1: full width
      {"$ 1 1 4 15 0", 15 | layout::kSmushing},  // the rules, smushed
      {"$ 1 1 4 63 0", 31 | layout::kSmushing},  // figlet drops the hardblank rule here
  };
  for (const LayoutCase& c : cases) {
    std::string error;
    const std::unique_ptr<FigletFont> font = Parsed(OneRowFont(c.header), error);
    ASSERT_TRUE(font) << c.header << ": " << error;
    EXPECT_EQ(font->Layout(), c.layout) << c.header;
  }
}

TEST(FigletFonts, EndmarksTrailingBlanksAndLineEndingsAreDroppedAsFigletDoes) {
  const std::map<char, std::string> rows = {
      {'a', "ab@"},     {'b', "ab@@"},  // one or two endmarks
      {'c', "ab#  "},   {'d', "ab@ \t"},  // any endmark; blanks after it
      {'e', "a@b@@@"},  // only the endmarks at the end go
      {'f', "ab@@ "},   {'g', "  @"},     // blanks before the endmark stay
  };
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    std::string error;
    const std::unique_ptr<FigletFont> font = Parsed(OneRowFont("$ 1 1 8 -1 0", rows, "", eol), error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(RowOf(*font, U"abcdefg"), "ababababa@bab  ") << "line ending " << int(eol.back());
  }
}

TEST(FigletFonts, HardblanksAreOpaqueBlanksAndBlanksAreTransparent) {
  std::string error;
  const std::unique_ptr<FigletFont> font = Parsed(OneRowFont("$ 1 1 8 -1 0", {{'a', " $x@"}}), error);
  ASSERT_TRUE(font) << error;
  const fonts::CellGrid grid = font->Render(U"a", Ink{0x4E, 0});
  ASSERT_EQ(grid.Width(), 3);
  EXPECT_TRUE(grid.At(0, 0).transparent);
  EXPECT_EQ(grid.At(1, 0), (fonts::LetterCell{' ', 0x4E, false}));
  EXPECT_EQ(grid.At(2, 0), (fonts::LetterCell{'x', 0x4E, false}));
}

TEST(FigletFonts, CodeTaggedLettersAndTheMissingLetter) {
  const std::string tags =
      "196 a second A-umlaut replaces the first\nU@\n"
      "0x263A  WHITE SMILING FACE\nS@\n"
      "0101 octal 65: a second 'A'\nO@\n"
      "-0x2 a negative code: a translation table, read past\nN@\n"
      "0 the letter for what the font lacks\n?@\n";
  std::string error;
  const std::unique_ptr<FigletFont> font = Parsed(OneRowFont("$ 1 1 8 -1 0 0 0 5", {{'A', "A@"}}, tags), error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(RowOf(*font, U"\u00C4\u263AA\u4E00"), "USO?");
  // Without a letter 0, what the font lacks is an empty letter.
  const std::unique_ptr<FigletFont> plain = Parsed(OneRowFont("$ 1 1 8 -1 0", {{'A', "A@"}}), error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(RowOf(*plain, U"A\u4E00A"), "AA");
}

TEST(FigletFonts, FigletFontsAreUtf8WhenTheyCanBeAndLatin1OtherwiseToiletFontsAlwaysUtf8) {
  std::string error;
  // "─" in UTF-8 is CP437 C4h; the Latin-1 byte C4h is "Ä", CP437 8Eh.
  const std::unique_ptr<FigletFont> utf8 = Parsed(OneRowFont("$ 1 1 8 -1 0", {{'a', "\xE2\x94\x80@"}}), error);
  ASSERT_TRUE(utf8) << error;
  EXPECT_EQ(RowOf(*utf8, U"a"), "\xC4");
  const std::unique_ptr<FigletFont> latin1 = Parsed(OneRowFont("$ 1 1 8 -1 0", {{'a', "\xC4@"}}), error);
  ASSERT_TRUE(latin1) << error;
  EXPECT_EQ(RowOf(*latin1, U"a"), "\x8E");
  std::string toilet = OneRowFont("$ 1 1 8 -1 0", {{'a', "\xE2\x94\x80\xC4@"}});
  toilet[0] = 't';
  const std::unique_ptr<FigletFont> tlf = Parsed(toilet, error);
  ASSERT_TRUE(tlf) << error;
  EXPECT_TRUE(tlf->Header().toilet);
  EXPECT_EQ(RowOf(*tlf, U"a"), "\xC4\xFE");  // a stray byte is a replacement character, drawn as a square
}

// A font two rows tall counting `tagged` code-tagged letters, with or without its German
// letters, then `tail`.
std::string TwoRowFont(int tagged, bool withGerman, const std::string& tail = "") {
  std::string font = "flf2a$ 2 1 8 -1 1 0 0 " + std::to_string(tagged) + "\ncomment\n";
  for (int code = ' '; code <= '~'; ++code) font += "@\n@@\n";
  for (int i = 0; withGerman && i < 7; ++i) font += "@\n@@\n";
  return font + tail;
}

TEST(FigletFonts, DamagedOrCutShortFontsAreRefused) {
  const std::string ascii = TwoRowFont(0, false);
  const std::string german = TwoRowFont(0, true);
  const std::string tagged = TwoRowFont(1, true, "0x100 a tagged letter\n@\n@@\n");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"an empty file", ""},
      {"a signature alone", "flf2a"},
      {"a header without its comment count", "flf2a$ 1 1 8 -1\n"},
      {"letters no rows tall", OneRowFont("$ 0 1 8 -1 0")},
      {"letters 300 rows tall", OneRowFont("$ 300 1 8 -1 0")},
      {"fewer than no comment lines", OneRowFont("$ 1 1 8 -1 -2")},
      {"comment lines past the end", "flf2a$ 1 1 8 -1 5\none\ntwo\n"},
      {"a file cut inside the ASCII letters", ascii.substr(0, ascii.size() / 2)},
      {"a file cut inside the last ASCII letter", ascii.substr(0, ascii.size() - 4)},
      {"a file cut inside a German letter", german.substr(0, german.size() - 4)},
      {"a file cut inside a code-tagged letter", tagged.substr(0, tagged.size() - 4)},
      {"fewer code-tagged letters than the header counts", TwoRowFont(1, true)},
      {"a row longer than any letter", OneRowFont("$ 1 1 8 -1 0", {{'a', std::string(5000, 'x') + "@"}})},
      {"not a FIGlet font", "tdf2a$ 1 1 8 -1 0\n"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parsed(c.text, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // Complete fonts, the German letters missing at the very end as in older fonts.
  for (const std::string& complete : {ascii, german, tagged}) {
    std::string error;
    EXPECT_TRUE(Parsed(complete, error)) << error;
  }
}

}  // namespace
}  // namespace vorlay::test
