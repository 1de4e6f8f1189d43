// The look of a record's cells on a terminal of 16 colours, and the cell-by-cell check.
#include "support/screen_match.h"

#include <array>
#include <cstdio>

#include "cells/cp437.h"

namespace vorlay::e2e {

namespace {

// PC colours 0-7 (black, blue, green, cyan, red, magenta, brown, grey) as terminal colours.
constexpr std::array<int, 8> kTerminalOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Describe(const TermCell& cell) {
  std::string text = "'" + cell.glyph + "' fg " + std::to_string(cell.fg) + " bg " + std::to_string(cell.bg);
  if (cell.bold) text += " bold";
  if (cell.blink) text += " blink";
  if (cell.underline) text += " underline";
  if (cell.reverse) text += " reverse";
  return text;
}

// Underline and reverse rule a blank out, because both make the foreground colour visible on an
// empty cell.
bool PlainBlank(const TermCell& cell) { return cell.glyph == " " && !cell.underline && !cell.reverse; }

// As LookAlike has it: a plain blank shows nothing but its background.
bool SameCell(const TermCell& a, const TermCell& b) {
  // Two plain blanks may differ in foreground, bold and blink and still match; a space of
  // attribute 07h equals one of 0Fh, both on background 0.
  if (PlainBlank(a) && PlainBlank(b)) return a.bg == b.bg;
  return a.glyph == b.glyph && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
         a.underline == b.underline && a.reverse == b.reverse;
}

}  // namespace

// Attribute 1Eh gives foreground 11 (PC colour 6 becomes 3, and bit 3 adds 8) on background 4 (PC
// colour 1). 9Eh gives the same colours with blink, as the top bit never counts towards the
// background.
TermCell ExpectedLook(std::uint8_t code, std::uint8_t attr) {
  TermCell cell;
  cell.glyph = Cp437Utf8(code);
  cell.fg = kTerminalOfPc[attr & 7] + (attr & 8);
  cell.bg = kTerminalOfPc[(attr >> 4) & 7];
  cell.blink = (attr & 0x80) != 0;
  return cell;
}

std::string ScreenMismatches(const std::vector<std::vector<TermCell>>& screen, std::string_view record,
                             int limit) {
  // The loops below read up to byte 3999, so a shorter record is turned away here. Bytes past 4000
  // are ignored.
  if (record.size() < 4000) return "the record holds " + std::to_string(record.size()) + " bytes, not 4000";
  std::string report;
  int wrong = 0;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const std::size_t at = CellOffset(x, y);
      const auto code = static_cast<std::uint8_t>(record[at]);
      const auto attr = static_cast<std::uint8_t>(record[at + 1]);
      const TermCell want = ExpectedLook(code, attr);
      // A cell outside the captured screen counts as wrong even where a blank is wanted, and is
      // reported as "nothing". Cells beyond 80x25 are not looked at.
      const bool shown = y <= static_cast<int>(screen.size()) && x <= static_cast<int>(screen[y - 1].size());
      const TermCell got = shown ? screen[y - 1][x - 1] : TermCell{};
      if (shown && SameCell(got, want)) continue;
      // Counting goes on past the limit so that the total is right: 12 wrong cells with a limit of
      // 10 give ten lines and then "12 cells differ in all".
      if (++wrong > limit) continue;
      char where[64];
      std::snprintf(where, sizeof where, "(%d,%d) code %d attr %02Xh: want ", x, y, code, attr);
      report += where + Describe(want) + ", got " + (shown ? Describe(got) : "nothing") + "\n";
    }
  }
  if (wrong > limit) report += "... " + std::to_string(wrong) + " cells differ in all\n";
  return report;
}

std::string RecordMismatches(std::string_view got, std::string_view want, int limit) {
  // With equal sizes, one offset names the same cell in both records.
  if (got.size() != want.size()) {
    return std::to_string(got.size()) + " bytes where " + std::to_string(want.size()) + " were expected";
  }
  std::string report;
  int wrong = 0;
  for (std::size_t at = 0; at + 1 < want.size(); at += 2) {
    if (got.substr(at, 2) == want.substr(at, 2)) continue;
    if (++wrong > limit) continue;
    char line[96];
    // The position is worked back from the offset, undoing CellOffset: offset 162 is cell 81
    // counted from 0, which gives column 2, row 2.
    std::snprintf(line, sizeof line, "(%zu,%zu): want code %d attr %02Xh, got code %d attr %02Xh\n",
                  at / 2 % 80 + 1, at / 160 + 1, static_cast<std::uint8_t>(want[at]),
                  static_cast<std::uint8_t>(want[at + 1]), static_cast<std::uint8_t>(got[at]),
                  static_cast<std::uint8_t>(got[at + 1]));
    report += line;
  }
  if (wrong > limit) report += "... " + std::to_string(wrong) + " cells differ in all\n";
  return report;
}

// Each poll reads the cells anew. A record that is too short never matches, so it waits out the
// whole of kPatience and gives false.
bool WaitForScreen(TmuxSession& term, std::string_view record) {
  return WaitUntil([&] { return ScreenMismatches(term.Cells(), record).empty(); }, kPatience);
}

}  // namespace vorlay::e2e
