// The information row's cells: the mode at the left, the file part right-aligned before
// the fixed fields, and the fixed fields in their columns whatever the rest says.
#include "core/info_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cells/cp437.h"

namespace vorlay::test {
namespace {

// Takes the even bytes, the characters, and leaves out the attributes. Turning each into UTF-8
// lets the expected rows be written with the glyphs themselves.
std::string Text(const CellRow& row) {
  std::string text;
  for (int x = 0; x < kScreenColumns; ++x) text += Cp437Utf8(row[2 * static_cast<std::size_t>(x)]);
  return text;
}

// The common starting point: a case changes only the fields it is about.
InfoFacts Facts() {
  InfoFacts facts;
  facts.mode = "edit";
  facts.fileName = "bbs.scr";
  facts.screenNumber = 2;
  facts.screenCount = 5;
  facts.unsaved = true;
  facts.currentAttr = 0x1E;
  facts.cursorX = 7;
  facts.cursorY = 13;
  facts.codeUnderCursor = 0xDB;
  return facts;
}

struct Case {
  const char* label;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*change)(InfoFacts&);
  std::string text;
};

// The fixed fields, columns 62 to 80, with the unsaved mark in 63 and the swatch in 65 and 66. It
// must stay above kCases, whose texts are built from it during start-up in order of definition.
const std::string tail = " * ▄▄ 1E  7,13 DBh ";

// The mode and the file part share the first 61 columns: 5 for " edit", 45 blanks and 11 for
// "bbs.scr 2/5". The long name is cut at its front, with « in place of what went, and the marking
// text fills all 61 with its blanks.
const Case kCases[] = {
      {"editing a record", [](InfoFacts&) {}, " edit" + std::string(45, ' ') + "bbs.scr 2/5" + tail},
      {"untitled, nothing unsaved",
       [](InfoFacts& f) {
         f.fileName = "";
         f.unsaved = false;
       },
       " edit" + std::string(48, ' ') + "untitled   ▄▄ 1E  7,13 DBh "},
      {"recovery off", [](InfoFacts& f) { f.recoveryOff = true; },
       " edit" + std::string(31, ' ') + "recovery off  bbs.scr 2/5" + tail},
      {"a long name keeps its end",
       [](InfoFacts& f) { f.fileName = "/a/very/long/path/to/some/screens/that/will/not/fit/here/bbs.scr"; },
       " edit  «th/to/some/screens/that/will/not/fit/here/bbs.scr 2/5" + tail},
      {"the marking text leaves no room for the file",
       [](InfoFacts& f) { f.mode = "block: move to the bottom-right corner, then M C D A S B F2"; },
       " block: move to the bottom-right corner, then M C D A S B F2 " + tail},
    {"the cursor at the far corner, over a blank, nothing unsaved",
     [](InfoFacts& f) {
       f.cursorX = 80;
       f.cursorY = 26;
       f.codeUnderCursor = 0x20;
       f.unsaved = false;
       f.currentAttr = 0x07;
     },
     " edit" + std::string(45, ' ') + "bbs.scr 2/5   ▄▄ 07 80,26 20h "},
    {"another record of the file", [](InfoFacts& f) { f.screenNumber = 4; },
     " edit" + std::string(45, ' ') + "bbs.scr 4/5" + tail},
};

TEST(InfoLine, SaysTheModeTheFileTheColourTheCursorAndTheCode) {
  for (const Case& c : kCases) {
    InfoFacts facts = Facts();
    c.change(facts);
    EXPECT_EQ(Text(InfoRow().Show(facts)), c.text) << c.label;
  }
}

// The row is kept between keys and only partly laid out again: shown one after another,
// in both orders, each case reads as it does on a row of its own.
TEST(InfoLine, AKeptRowShowsWhatAFreshOneShows) {
  InfoRow kept;
  std::vector<const Case*> order;
  for (const Case& c : kCases) order.push_back(&c);
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case* c : order) {
      InfoFacts facts = Facts();
      c->change(facts);
      const CellRow& row = kept.Show(facts);
      EXPECT_EQ(Text(row), c->text) << c->label;
      EXPECT_TRUE(row == InfoRow().Show(facts)) << c->label << ": the attributes too";
    }
    // The second pass runs backwards, so each neighbouring pair is shown in both orders and a
    // field left over from either one would be noticed.
    std::reverse(order.begin(), order.end());
  }
}

TEST(InfoLine, TheSwatchIsInTheCurrentAttributeAndTheRestInTheRowsOwn) {
  // Held by value, so that nothing depends on the temporary InfoRow once this statement ends.
  const CellRow row = InfoRow().Show(Facts());
  for (int x = 1; x <= kScreenColumns; ++x) {
    const bool swatch = x == 65 || x == 66;
    // A cell is a character and then its attribute: column 65 has its attribute at byte 129.
    EXPECT_EQ(row[2 * static_cast<std::size_t>(x - 1) + 1], swatch ? 0x1E : kInfoAttr) << "column " << x;
  }
}

}  // namespace
}  // namespace vorlay::test
