// SGR parameters as tmux writes them: 0 reset, 1/22 bold, 4/24 underline, 5/25 blink,
// 7/27 reverse, 30-37 and 90-97 foreground, 40-47 and 100-107 background, 38;5;n and
// 48;5;n indexed colours, 39/49 the terminal's own colours.
#include "support/tmux_capture.h"

#include <cstdlib>
#include <string>

namespace vorlay::e2e {

namespace {

// The list starts with one zero and each separator adds another, so a missing number reads as 0:
// empty text gives {0}, a reset, and "1;31" gives {1, 31}.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> numbers{0};
  for (char ch : text) {
    if (ch == ';' || ch == ':') {
      numbers.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      numbers.back() = numbers.back() * 10 + (ch - '0');
    }
  }
  return numbers;
}

// Codes apply from left to right onto the running pen, so "0;1" clears everything and then sets
// bold. Codes not listed here leave the pen as it is.
void ApplySgr(TermCell& pen, const std::vector<int>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int n = p[i];
    if (n == 0) {
      pen = TermCell{};
    } else if (n == 1) {
      pen.bold = true;
    } else if (n == 22) {
      pen.bold = false;
    } else if (n == 4 || n == 24) {
      pen.underline = n == 4;
    } else if (n == 5 || n == 25) {
      pen.blink = n == 5;
    } else if (n == 7 || n == 27) {
      pen.reverse = n == 7;
    } else if (n >= 30 && n <= 37) {
      pen.fg = n - 30;
    } else if (n >= 90 && n <= 97) {
      pen.fg = n - 90 + 8;
    } else if (n >= 40 && n <= 47) {
      pen.bg = n - 40;
    } else if (n >= 100 && n <= 107) {
      pen.bg = n - 100 + 8;
    } else if (n == 39) {
      pen.fg = -1;
    } else if (n == 49) {
      pen.bg = -1;
    } else if ((n == 38 || n == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (n == 38 ? pen.fg : pen.bg) = p[i + 2];
      // Skips the 5 and the index, which would otherwise be read as codes of their own: in 38;5;1
      // they would switch on blink and bold.
      i += 2;
    }
  }
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::vector<TermCell>> ParseCapture(std::string_view capture) {
  std::vector<std::vector<TermCell>> rows(1);
  TermCell pen;
  for (std::size_t i = 0; i < capture.size();) {
    const unsigned char ch = static_cast<unsigned char>(capture[i]);
    if (ch == '\n') {
      rows.emplace_back();
      ++i;
    } else if (ch == 0x1B && i + 1 < capture.size() && capture[i + 1] == '[') {
      const std::size_t end = capture.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", i + 2);
      // A sequence cut off before its final letter ends the parse, keeping the cells read so far.
      if (end == std::string_view::npos) break;
      // Only sequences ending in 'm' change the pen; others are passed over and make no cell.
      if (capture[end] == 'm') ApplySgr(pen, Parameters(capture.substr(i + 2, end - i - 2)));
      i = end + 1;
    } else {
      TermCell cell = pen;
      // substr stops at the end of the capture, so a glyph cut short there yields fewer bytes.
      // Advancing by the bytes really taken keeps the index in range.
      cell.glyph = std::string(capture.substr(i, Utf8Length(ch)));
      rows.back().push_back(cell);
      i += cell.glyph.size();
    }
  }
  // A final newline has already opened a further row, dropped here: "ab\ncd\n" gives two rows, and
  // an empty capture none.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace vorlay::e2e
