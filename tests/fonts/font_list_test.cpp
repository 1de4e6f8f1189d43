// The font list: folders in order, each folder's fonts by name, every font of a TheDraw
// file, unreadable files kept and marked, and the folders searched.
#include "fonts/font_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fonts/font_fixtures.h"
#include "os/directories.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using fonts::FontEntry;
using fonts::ListFonts;
namespace fs = std::filesystem;

// A complete FIGlet font one row tall.
std::string TinyFiglet() {
  std::string font = "flf2a$ 1 1 4 -1 0\n";
  for (int i = 0; i < 95 + 7; ++i) font += "x@\n";
  return font;
}

// A TheDraw file of block fonts with these names, each without letters.
std::string TheDrawFile(const std::vector<std::string>& names) {
  std::string file = "\x13TheDraw FONTS file\x1A";
  for (const std::string& name : names) {
    file += std::string("\x55\xAA\x00\xFF", 4) + static_cast<char>(name.size()) + name + std::string(12 - name.size(), '\0');
    file += std::string(4, '\0') + "\x01\x01" + std::string(2, '\0') + std::string(188, '\xFF');
  }
  return file;
}

std::vector<std::string> Labels(const std::vector<FontEntry>& entries) {
  std::vector<std::string> labels;
  for (const FontEntry& entry : entries) labels.push_back(entry.Label());
  return labels;
}

TEST(FontList, FoldersInOrderEachFoldersFontsByName) {
  TempDir mine;
  TempDir shared;
  fs::create_directories(mine.Path("fonts"));
  mine.Write("fonts/zeta.flf", TinyFiglet());
  mine.Write("fonts/Alpha.tlf", "t" + TinyFiglet().substr(1));
  mine.Write("fonts/cut.flf", TinyFiglet().substr(0, 100));
  mine.Write("fonts/ZETA.flf", TinyFiglet());  // the same name as zeta's, case aside: by file
  mine.Write("fonts/LOGOS.TDF", TheDrawFile({"Neon", "Chrome", "neon"}));  // as the file has them
  mine.Write("fonts/notes.txt", TinyFiglet());
  mine.Write("fonts/standard.flc", "t a b\n");
  shared.Write("beta.flf", TinyFiglet());
  const std::vector<FontEntry> entries =
      ListFonts({mine.Path("fonts"), mine.Path("missing"), shared.Path(""), mine.Path("fonts/.")});
  EXPECT_EQ(Labels(entries), (std::vector<std::string>{"Alpha", "Chrome", "cut (unreadable)", "Neon", "neon", "ZETA", "zeta", "beta"}));
  for (const FontEntry& entry : entries) {
    EXPECT_EQ(entry.Readable(), entry.name != "cut") << entry.name;
    EXPECT_EQ(entry.error.empty(), entry.Readable()) << entry.name;
  }
  EXPECT_EQ(BaseName(entries[1].file), "LOGOS.TDF");
}

TEST(FontList, TheFoldersSearched) {
  const std::string system = "/usr/share/figlet";
  const struct {
    std::optional<std::string> option;
    const char* xdg;
    const char* home;
    std::vector<std::string> folders;
  } cases[] = {
      {"/opt/fonts", "/data", "/home/u", {"/opt/fonts", "/data/vorlay/fonts", system}},
      {std::nullopt, nullptr, "/home/u", {"/home/u/.local/share/vorlay/fonts", system}},
      {std::nullopt, "", "/home/u", {"/home/u/.local/share/vorlay/fonts", system}},
      {std::nullopt, "relative/data", "/home/u", {"/home/u/.local/share/vorlay/fonts", system}},
      {std::nullopt, nullptr, nullptr, {system}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fonts::FontFolders(c.option, c.xdg, c.home), c.folders) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace vorlay::test
