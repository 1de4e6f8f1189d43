// The shipped help file as built, and its generator's handling of the page source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// The tests treat a help file as four records of 4000 bytes, 80 by 25 cells with the character
// byte before the attribute byte. One test searches the text of the built file. The others write a
// page source into a temporary directory, run the generator on it as a separate program, and
// compare its exit code, error text and output bytes.
std::string Built() {
  std::ifstream in(VORLAY_BUILT_HELP_FILE, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The characters of one record, attributes left out.
std::string TextOf(const std::string& file, int record) {
  std::string text;
  for (int i = 0; i < 4000; i += 2) text += file[static_cast<std::size_t>((record - 1) * 4000 + i)];
  return text;
}

TEST(HelpFile, HoldsThreePagesAndTheOpeningScreen) {
  const std::string file = Built();
  // TextOf indexes without a bounds check, so the test has to end here when the file is short, or
  // when it could not be opened and Built returned an empty string.
  ASSERT_EQ(file.size(), 16000u);
  const std::string pages = TextOf(file, 1) + TextOf(file, 2) + TextOf(file, 3);
  // Every key the editor and its tools answer to.
  for (const char* keyName :
       {"Alt-B", "Alt-F", "Alt-W", "Alt-R", "Alt-E", "Alt-I", "Alt-U", "Alt-L", "Alt-T", "Alt-C", "Alt-Q", "Alt-X",
        "F1", "F2", "F3", "F5", "F7", "F9", "F10", "Ctrl-S", "Ctrl-←", "Backspace", "Enter", "Tab", "Esc",
        "Space", "Home", "End", "PgUp", "PgDn", "←", "→", "↑", "↓", "F2 or <", "Ctrl-Z", "Ctrl-Y"}) {
    // The file holds one code page byte per glyph, so an arrow written here in UTF-8 has to be
    // converted before the search. A key may stand on any of the three pages.
    EXPECT_NE(pages.find(Cp437(keyName)), std::string::npos) << keyName;
  }
  for (int page = 1; page <= 3; ++page) {
    EXPECT_NE(TextOf(file, page).find("F1 = next page"), std::string::npos) << "page " << page;
    EXPECT_NE(TextOf(file, page).find("any other key"), std::string::npos) << "page " << page;
  }
  const std::string opening = TextOf(file, 4);
  EXPECT_NE(opening.find(std::string("Version ") + VORLAY_VERSION), std::string::npos);
  EXPECT_NE(opening.find("press any key / F1 for help"), std::string::npos);
}

// A source of `pages` pages, all blank but the first text row of page 1.
std::string Source(const std::string& firstRow, int pages = 4, int textRows = 25) {
  std::string source = "# test pages\ncolour . 17\ncolour k 1F\n";
  for (int page = 1; page <= pages; ++page) {
    source += "page " + std::to_string(page) + " .\ntext\n";
    for (int row = 0; row < textRows; ++row) source += (page == 1 && row == 0 ? firstRow : "") + "\n";
    // The letter k colours the first two cells of each page; the cells after them and the 24 empty
    // rows below name no colour.
    source += "colours\nkk\n";
    for (int row = 1; row < 25; ++row) source += "\n";
  }
  return source;
}

struct GenResult {
  int exitCode;
  std::string error;
  std::string output;
};

GenResult Generate(const std::string& source, const std::string& version = "1.2.3") {
  TempDir dir;
  dir.Write("pages.txt", source);
  const std::string command = std::string(VORLAY_HELP_GEN) + " " + dir.Path("pages.txt") + " " +
                              dir.Path("out.vor") + " " + version + " 2>" + dir.Path("err.txt");
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), dir.Read("err.txt"), dir.Read("out.vor")};
}

TEST(HelpFileGenerator, BuildsRecordsFromGlyphAndColourRows) {
  const GenResult result = Generate(Source("A│v@VERSION@|"));
  ASSERT_EQ(result.exitCode, 0) << result.error;
  ASSERT_EQ(result.output.size(), 16000u);
  // The placeholder is nine cells wide: 1.2.3 fills five and four blanks follow, which keeps the
  // closing bar in column 13.
  const std::string expectRow = Cp437("A│v1.2.3    |");
  for (std::size_t x = 0; x < expectRow.size(); ++x) {
    EXPECT_EQ(result.output[x * 2], expectRow[x]) << "column " << x + 1;
  }
  EXPECT_EQ(result.output[1], 0x1F) << "a colour letter";
  // Byte 5 is the attribute of column 3, the first cell past the two k's.
  EXPECT_EQ(result.output[5], 0x17) << "a blank colour cell takes the page's colour";
  EXPECT_EQ(result.output[2 * 79], ' ') << "a short row is filled with blanks";
}

TEST(HelpFileGenerator, StopsTheBuildAtAFaultInTheSource) {
  struct Case {
    const char* label;
    std::string source;
    std::string message;
    std::string version = "1.2.3";
  };
  // With 24 text rows, the word colours stands where row 25 belongs and kk where colours should
  // be. The long version has 12 characters for the nine cells of its place.
  const Case cases[] = {
      {"a row wider than the screen", Source(std::string(81, 'x')), "line 6: a row wider than 80 cells"},
      {"a glyph the code page lacks", Source("€"), "line 6: a character that code page 437 does not have"},
      {"an unknown colour", "colour . 17\npage 1 q\n", "line 2: unknown colour q"},
      {"a page missing", Source("", 3), "page 4 is missing"},
      {"too few text rows", Source("", 4, 24), "expected \"colours\""},
      {"a version wider than its place", Source("@VERSION@"), "line 6: the value is wider than @VERSION@",
       "1.2.3-beta.4"},
  };
  for (const Case& c : cases) {
    const GenResult result = Generate(c.source, c.version);
    EXPECT_EQ(result.exitCode, 1) << c.label;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.label << ": " << result.error;
    EXPECT_EQ(result.output, "<missing>") << c.label << ": no help file from a faulty source";
  }
}

}  // namespace
}  // namespace vorlay::test
