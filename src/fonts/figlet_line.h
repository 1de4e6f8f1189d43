// One line of FIGlet lettering, built letter by letter as figlet 2.2.5 builds a line from
// left to right: each letter moves left over the line as far as the font's layout lets it
// (fitting until the letters touch, or smushing one column further by the six rules or by
// universal smushing), and where they overlap the smushed sub-character is kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fonts/figlet_font.h"

namespace vorlay::fonts {

class FigletLine {
 public:
  explicit FigletLine(const FigletFont& font);

  // Adds the letter of `ch`; control characters are passed over, as figlet does.
  void Add(char32_t ch);
  int Width() const { return width_; }
  // Row `row` of the line, Width() sub-characters long.
  const std::u32string& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

 private:
  // How many columns the letter in letter_ may move left over the line.
  int Overlap(int letterWidth) const;
  // Sub-character `column` of row `row` of the letter being added; blank past its row.
  char32_t LetterAt(int row, int column) const;
  // The sub-character where `left` of the line meets `right` of a letter `letterWidth`
  // wide; nothing when they may only touch.
  std::optional<char32_t> Smush(char32_t left, char32_t right, int letterWidth) const;
  std::optional<char32_t> ByRules(char32_t left, char32_t right) const;

  const FigletFont& font_;
  int layout_;
  char32_t hardblank_;
  std::vector<std::u32string> rows_;
  std::vector<std::u32string> letter_;  // the rows of the letter being added
  int width_ = 0;
  int previousWidth_ = 0;
};

}  // namespace vorlay::fonts
