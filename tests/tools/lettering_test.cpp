// Lettering mode driven through the edit loop, with small fonts written here: the font
// panel (its order, preview, keys and the choice it remembers) and the typed lettering
// (placed at the cursor, wrapped onto lines below, cut at the screen's edges, taken back).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fonts/font_file.h"
#include "fonts/font_fixtures.h"
#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"
#include "tool_fixtures.h"

namespace vorlay::test {
namespace {

constexpr std::uint8_t kInk = 0x4E;  // the current attribute of these tests: yellow on red

// A FIGlet font two rows tall, laid out at full width: every printable letter is its
// character over '^' beside the same over '_' ("A^" above "A_"); the blank a hardblank
// beside a transparent cell; '~' empty, so the font has no letter for it; the German
// letters '#' with their number.
std::string PairsFont() {
  std::string font = "flf2a$ 2 2 4 -1 0\n";
  for (int code = ' '; code <= '~'; ++code) {
    const char c = static_cast<char>(code);
    if (c == ' ') {
      font += "$ @\n$ @@\n";
    } else if (c == '~') {
      font += "@\n@@\n";
    } else {
      font += std::string{c, '^', '@', '\n', c, '_', '@', '@', '\n'};
    }
  }
  for (char german = '0'; german < '7'; ++german) font += std::string{'#', german, '@', '\n', '#', german, '@', '@', '\n'};
  return font;
}

// One row tall, one cell a letter: fonts that are only there to be listed.
std::string TinyFont() {
  std::string font = "flf2a$ 1 1 4 -1 0\n";
  for (int i = 0; i < 95 + 7; ++i) font += "x@\n";
  return font;
}

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A TheDraw file of an outline, a block and a colour font, each with a letter 'A' only.
std::string TheDrawFonts() {
  return AsText(Joined({Signature(),
                        FontRecord("Outline", kOutline, 1, {{'A', {3, 2, 'E', 'A', 'F', 0x0D, 'K', 'B', 'L', 0x00}}}),
                        FontRecord("Blocks", kBlock, 1, {{'A', {2, 2, 0xDB, 0xDC, 0x0D, 0xDF, 0xB1, 0x00}}}),
                        FontRecord("Colours", kColour, 1, {{'A', {2, 1, 'X', 0x1F, 'Y', 0x2A, 0x00}}})}));
}

// Font files by their paths in a private directory, with their bytes.
using FontFiles = std::vector<std::pair<std::string, std::string>>;

// An editor on a busy screen whose font folders are `folders` of a private directory,
// holding `files`. A script that stops inside the tool leaves the screen as the user would
// see it then; one that stops in the edit loop may be followed by another.
struct LetteringRig {
  LetteringRig(const std::vector<std::string>& folders, const FontFiles& files, int x = 10, int y = 5)
      : rig({}, ScriptedConsole::RecordingExecutor(0), kHeapBytes, {}, Folders(folders)) {
    for (const auto& [name, bytes] : files) dir.Write(name, bytes);
    rig.Start();
    rig.ed.state.currentAttr = kInk;
    FillBusyScreen(rig.video);
    rig.video.SetCursor(x, y);
    background = rig.video;
  }

  FontLocations Folders(const std::vector<std::string>& names) const {
    FontLocations fonts;
    for (const std::string& name : names) {
      std::filesystem::create_directories(dir.Path(name));
      fonts.folders.emplace_back(dir.Path(name));
    }
    return fonts;
  }

  // Feeds the keys to the edit loop, which runs until they are used up.
  void Run(std::string_view keys) {
    PushKeys(rig, keys);
    rig.Run();
  }
  const Video& Screen() const { return rig.video; }
  std::pair<int, int> Cursor() const { return rig.Cursor(); }

  TempDir dir;
  EditorRig rig;
  Video background;
};

// The panel's list as it shows: each row's label.
std::vector<std::string> ListedLabels(const Video& video) {
  std::vector<std::string> labels;
  for (int y = 2; y <= 9; ++y) {
    std::string label = TextRegion(video, 3, y, 46, y);
    label.erase(label.find_last_not_of(" \n") + 1);
    if (!label.empty()) labels.push_back(label);
  }
  return labels;
}

// The list row highlighted across the panel, or 0.
int HighlightedRow(const Video& video) {
  for (int y = 2; y <= 9; ++y) {
    if (AttrRegion(video, 2, y, 79, y) == Repeat("70", 78) + "\n") return y;
  }
  return 0;
}

// The panel's place counter on its top row, as "3 of 12".
std::string Place(const Video& video) {
  const std::string top = RowText(video, 1);
  const std::size_t of = top.find(" of ");
  if (of == std::string::npos) return "";
  const std::size_t start = top.rfind(' ', of - 1) + 1;
  return top.substr(start, top.find(' ', of + 4) - start);
}

bool KeysLineHas(const Video& video, const std::string& text) {
  return RowText(video, 24).find(text) != std::string::npos;
}

std::string Numbered(int i) { return std::string(i < 10 ? "f0" : "f") + std::to_string(i); }

TEST(FontPanel, ListsTheFoldersInOrderEachByNameTheFirstReadableFontHighlighted) {
  const FontFiles files = {{"option/zeta.flf", TinyFont()},         {"option/broken.flf", TinyFont().substr(0, 60)},
                           {"option/Alpha.flf", TinyFont()},        {"option/Aardvark.flf", TinyFont().substr(0, 60)},
                           {"option/Logos.tdf", TheDrawFonts()},    {"data/beta.flf", TinyFont()}};
  LetteringRig opened({"option", "data"}, files);
  opened.Run("AltT");
  EXPECT_EQ(ListedLabels(opened.Screen()),
            (std::vector<std::string>{"Aardvark (unreadable)", "Alpha", "Blocks", "broken (unreadable)", "Colours",
                                      "Outline", "zeta", "beta"}));
  EXPECT_EQ(HighlightedRow(opened.Screen()), 3);
  EXPECT_EQ(Place(opened.Screen()), "2 of 8");

  LetteringRig unreadable({"option", "data"}, files);
  unreadable.Run("AltT Up Enter");
  EXPECT_EQ(Place(unreadable.Screen()), "1 of 8") << "an unreadable font is not taken";
  EXPECT_EQ(HighlightedRow(unreadable.Screen()), 2);
  EXPECT_EQ(RowText(unreadable.Screen(), 11).find("This font cannot be used: the file is cut short"), 4u)
      << TextSnapshot(unreadable.Screen());
}

TEST(FontPanel, ArrowsStepRoundThePagesStopAtTheEndsAndTheListScrolls) {
  struct Case {
    const char* keys;
    int highlighted;  // its number
    int row;          // where it stands
    int top;          // the number of the font on the list's top row
  };
  const Case cases[] = {
      {"", 1, 2, 1},
      {"Down Down", 3, 4, 1},
      {"Up", 20, 9, 13},
      {"Up Down", 1, 2, 1},
      {"Down*8", 9, 9, 2},
      {"PgDn", 9, 9, 2},
      {"PgDn PgDn PgDn", 20, 9, 13},
      {"PgDn*3 PgUp", 12, 2, 12},
      {"Down PgUp", 1, 2, 1},
  };
  FontFiles files;
  for (int i = 1; i <= 20; ++i) files.emplace_back("fonts/" + Numbered(i) + ".flf", TinyFont());
  for (const Case& c : cases) {
    LetteringRig lettering({"fonts"}, files);
    lettering.Run(std::string("AltT ") + c.keys);
    const Video& video = lettering.Screen();
    ASSERT_EQ(HighlightedRow(video), c.row) << c.keys;
    EXPECT_EQ(ListedLabels(video).at(static_cast<std::size_t>(c.row - 2)), Numbered(c.highlighted)) << c.keys;
    EXPECT_EQ(ListedLabels(video).front(), Numbered(c.top)) << c.keys;
    EXPECT_EQ(Place(video), std::to_string(c.highlighted) + " of 20") << c.keys;
    EXPECT_EQ(lettering.Cursor(), std::make_pair(2, c.row)) << c.keys;
  }
}

TEST(FontPanel, PreviewsALineOfTheHighlightedFontInTheCurrentAttribute) {
  LetteringRig lettering({"fonts"}, {{"fonts/pairs.flf", PairsFont()}});
  lettering.Run("AltT");
  // "Abc 123" from column 3 of row 11: the blank's hardblank in the ink, its gap the
  // panel's own blank.
  EXPECT_EQ(TextRegion(lettering.Screen(), 3, 11, 17, 12), "A^b^c^  1^2^3^ \nA_b_c_  1_2_3_ \n");
  EXPECT_EQ(AttrRegion(lettering.Screen(), 3, 11, 17, 11), Repeat("4E", 7) + "0E" + Repeat("4E", 6) + "0E\n");
}

// `grid` drawn over `screen` with its top-left at (x, y).
Video WithGrid(Video screen, const fonts::CellGrid& grid, int x, int y) {
  for (int gy = 0; gy < grid.Height(); ++gy) {
    for (int gx = 0; gx < grid.Width(); ++gx) {
      const fonts::LetterCell cell = grid.At(gx, gy);
      if (!cell.transparent) PutCell(screen, x + gx, y + gy, cell.ch, cell.attr);
    }
  }
  return screen;
}

TEST(FontPanel, SChoosesTheOutlineStyleAndTheChoiceIsKept) {
  const fonts::FontFile file = fonts::ReadFontFile(AsBytes(TheDrawFonts()), "logos.tdf");
  ASSERT_EQ(file.fonts.size(), 3u) << file.error;
  const fonts::CellGrid thirdStyle = file.fonts[0]->Render(U"A", fonts::Ink{kInk, 2});
  ASSERT_NE(CellRows(thirdStyle), CellRows(file.fonts[0]->Render(U"A", fonts::Ink{kInk, 0})));

  // The panel's keys line after `keys`, or the rig for more checks.
  const FontFiles files = {{"fonts/logos.tdf", TheDrawFonts()}};
  const auto keysLineAfter = [&files](std::string_view keys) {
    LetteringRig lettering({"fonts"}, files);
    lettering.Run(keys);
    return RowText(lettering.Screen(), 24);
  };
  EXPECT_EQ(keysLineAfter("AltT").find("outline style"), std::string::npos) << "Blocks has one style";
  EXPECT_NE(keysLineAfter("AltT Down Down").find("S outline style 1 of 19"), std::string::npos);
  EXPECT_NE(keysLineAfter("AltT Down Down s").find("S outline style 2 of 19"), std::string::npos);
  EXPECT_NE(keysLineAfter("AltT Down Down s S").find("S outline style 3 of 19"), std::string::npos);
  const std::string last = keysLineAfter("AltT Down Down '" + std::string(18, 's') + "'");
  EXPECT_NE(last.find("S outline style 19 of 19"), std::string::npos) << last;
  EXPECT_TRUE(last.ends_with("│")) << "the keys stay inside the frame: " << last;
  EXPECT_NE(keysLineAfter("AltT Down Down '" + std::string(19, 's') + "'").find("S outline style 1 of 19"),
            std::string::npos);
  EXPECT_NE(keysLineAfter("AltT Down Down s Esc AltT Down Down").find("S outline style 1 of 19"), std::string::npos)
      << "Esc in the panel keeps no style";

  LetteringRig preview({"fonts"}, files);
  preview.Run("AltT Down Down s S");
  ExpectSameScreen(preview.Screen(), WithGrid(preview.Screen(), thirdStyle, 3, 11), "the preview");

  LetteringRig lettering({"fonts"}, files);
  lettering.Run("AltT Down Down s S Enter A Enter");
  ExpectSameScreen(lettering.Screen(), WithGrid(lettering.background, thirdStyle, 10, 5), "the lettering");
  lettering.Run("AltT");
  EXPECT_EQ(HighlightedRow(lettering.Screen()), 4) << "the outline font again";
  EXPECT_TRUE(KeysLineHas(lettering.Screen(), "S outline style 3 of 19"));
}

TEST(FontPanel, OpensOnTheFontTakenLastInTheSession) {
  struct Case {
    const char* name;
    std::string keys;  // from the edit loop, back in it at the end
    int row;           // highlighted when Alt-T opens the panel next
  };
  // a.flf cannot be read: the first readable font is b on row 3.
  const Case cases[] = {
      {"the first readable when none was taken", "", 3},
      {"the font taken", "AltT Down Down Enter Esc", 5},
      {"Esc in the panel keeps the last one taken", "AltT Down Down Enter Esc AltT Down Esc", 5},
      {"F1 and F3 over the panel leave it as it was", "AltT Down F3 x F1 x Down Enter Esc", 5},
  };
  const FontFiles files = {{"fonts/a.flf", TinyFont().substr(0, 40)},
                           {"fonts/b.flf", TinyFont()},
                           {"fonts/c.flf", TinyFont()},
                           {"fonts/d.flf", TinyFont()},
                           {"fonts/e.flf", TinyFont()}};
  for (const Case& c : cases) {
    LetteringRig lettering({"fonts"}, files);
    lettering.Run(c.keys);
    ExpectSameScreen(lettering.Screen(), lettering.background, c.name);
    lettering.Run("AltT");
    EXPECT_EQ(HighlightedRow(lettering.Screen()), c.row) << c.name;
  }
  // The file of the font taken went away: the first readable font again.
  LetteringRig lettering({"fonts"}, {{"fonts/a.flf", TinyFont()}, {"fonts/b.flf", TinyFont()}, {"fonts/c.flf", TinyFont()}});
  lettering.Run("AltT Down Down Enter Enter");
  std::filesystem::remove(lettering.dir.Path("fonts/c.flf"));
  lettering.Run("AltT");
  EXPECT_EQ(HighlightedRow(lettering.Screen()), 2);
}

TEST(FontPanel, WithoutFontsNamesTheFoldersAndOnlyEscCloses) {
  LetteringRig open({"none", "empty"}, {});
  std::filesystem::remove(open.dir.Path("none"));
  open.Run("AltT Enter Down S");
  const std::string screen = TextSnapshot(open.Screen());
  EXPECT_NE(screen.find("No fonts were found in these folders:"), std::string::npos) << screen;
  EXPECT_NE(screen.find(open.dir.Path("none")), std::string::npos) << screen;
  EXPECT_NE(screen.find(open.dir.Path("empty")), std::string::npos) << screen;

  LetteringRig closed({"none", "empty"}, {});
  closed.Run("AltT Enter Down S Esc");
  ExpectSameScreen(closed.Screen(), closed.background, "Esc");
  EXPECT_EQ(closed.Cursor(), std::make_pair(10, 5));
}

// What the pairs font draws for `lines` of typed codes with the first letter's top-left at
// (x, y), over `background`: only the cells on the screen. 8Eh, A-umlaut, is the first of
// the font's German letters.
Video PairsLettering(const Video& background, int x, int y, const std::vector<std::string>& lines) {
  Video screen = background;
  const auto put = [&screen](int cx, int cy, char ch) {
    if (cx >= 1 && cx <= kScreenColumns && cy >= 1 && cy <= kScreenRows) {
      PutCell(screen, cx, cy, static_cast<std::uint8_t>(ch), kInk);
    }
  };
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int top = y + 2 * static_cast<int>(line);
    for (std::size_t i = 0; i < lines[line].size(); ++i) {
      const char ch = lines[line][i];
      const int left = x + 2 * static_cast<int>(i);
      const bool german = ch == '\x8E';
      put(left, top, german ? '#' : ch);
      put(left, top + 1, german ? '#' : ch);
      if (ch == ' ') continue;  // the hardblank's gap
      put(left + 1, top, german ? '0' : '^');
      put(left + 1, top + 1, german ? '0' : '_');
    }
  }
  return screen;
}

TEST(Lettering, TypedLettersStandAtTheCursorLineUnderLine) {
  struct Case {
    const char* name;
    int x, y;
    std::string keys;  // after the font is taken
    std::vector<std::string> lines;
    std::pair<int, int> cursor;  // where the next letter would begin
  };
  const Case cases[] = {
      {"the first letter's top-left at the cursor", 10, 5, "'AB'", {"AB"}, {14, 5}},
      {"a blank: a hardblank and a gap", 10, 5, "'A B'", {"A B"}, {16, 5}},
      {"Backspace takes the last letter off", 10, 5, "'ABC' Backspace", {"AB"}, {14, 5}},
      {"Backspace with nothing typed", 10, 5, "Backspace A", {"A"}, {12, 5}},
      {"a character the font lacks is not taken", 10, 5, "'A~' Backspace B", {"B"}, {12, 5}},
      {"code page 437 letters are the font's", 10, 5, "\x8E B", {"\x8E" "B"}, {14, 5}},
      {"control codes and other keys draw nothing", 10, 5, "CtrlS Tab Down F2 A", {"A"}, {12, 5}},
      {"letters past column 80 go on the next line of lettering", 75, 3, "'ABCD'", {"ABC", "D"}, {77, 5}},
      {"Backspace takes a line's only letter and the line", 75, 3, "'ABCD' Backspace", {"ABC"}, {80, 3}},
      {"Backspace goes on up the lines", 75, 3, "'ABCDEFG' Backspace*5", {"AB"}, {79, 3}},
      {"a letter alone on its line is cut at column 80", 80, 1, "'AB'", {"A", "B"}, {80, 3}},
      {"the lowest line is cut at row 25", 3, 25, "'AB'", {"AB"}, {7, 25}},
      {"no line starts below the screen", 75, 22, "'ABCDEFG'", {"ABC", "DEF"}, {80, 24}},
      {"F1 and F3 come back to the lettering", 10, 5, "A F3 x F1 x B", {"AB"}, {14, 5}},
  };
  for (const Case& c : cases) {
    LetteringRig lettering({"fonts"}, {{"fonts/pairs.flf", PairsFont()}}, c.x, c.y);
    lettering.Run("AltT Enter " + c.keys);
    ExpectSameScreen(lettering.Screen(), PairsLettering(lettering.background, c.x, c.y, c.lines), c.name);
    EXPECT_EQ(lettering.Cursor(), c.cursor) << c.name;
  }
}

TEST(Lettering, EnterKeepsItAndEscTakesItAllBack) {
  struct Placed {
    int x, y;
    std::vector<std::string> lines;
  };
  struct Case {
    const char* name;
    std::string keys;
    std::vector<Placed> kept;
    std::pair<int, int> cursor;
  };
  const Case cases[] = {
      {"Enter keeps it, the cursor where the next letter would go", "AltT Enter 'AB' Enter", {{10, 5, {"AB"}}},
       {14, 5}},
      {"Esc takes every line back", "AltT Enter '1234567890123456789012345678901234567890' Esc", {}, {10, 5}},
      {"Esc in the panel draws nothing", "AltT Esc", {}, {10, 5}},
      {"a second lettering goes over the first", "AltT Enter 'AB' Enter Left*3 AltT Enter C Enter",
       {{10, 5, {"AB"}}, {11, 5, {"C"}}}, {13, 5}},
  };
  for (const Case& c : cases) {
    LetteringRig lettering({"fonts"}, {{"fonts/pairs.flf", PairsFont()}});
    lettering.Run(c.keys);
    Video expected = lettering.background;
    for (const Placed& placed : c.kept) expected = PairsLettering(expected, placed.x, placed.y, placed.lines);
    ExpectSameScreen(lettering.Screen(), expected, c.name);
    EXPECT_EQ(lettering.Cursor(), c.cursor) << c.name;
  }
}

TEST(Lettering, BlockLettersInTheCurrentAttributeColourLettersInTheirOwn) {
  struct Case {
    const char* keys;  // to the font in the panel
    std::string top, bottom;   // 'A' at (10, 5), as glyphs
    std::string attrs;
  };
  const Case cases[] = {
      {"AltT Enter", "█▄", "▀▒", "4E4E\n4E4E\n"},
      {"AltT Down Enter", "XY", "", "1F2A\n"},
  };
  for (const Case& c : cases) {
    LetteringRig lettering({"fonts"}, {{"fonts/logos.tdf", TheDrawFonts()}});
    lettering.Run(std::string(c.keys) + " A");
    const int bottom = c.bottom.empty() ? 5 : 6;
    EXPECT_EQ(TextRegion(lettering.Screen(), 10, 5, 11, bottom), c.top + "\n" + (c.bottom.empty() ? "" : c.bottom + "\n"))
        << c.keys;
    EXPECT_EQ(AttrRegion(lettering.Screen(), 10, 5, 11, bottom), c.attrs) << c.keys;
  }
}

}  // namespace
}  // namespace vorlay::test
