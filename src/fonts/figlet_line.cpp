// Fitting and smushing letters into a line.
#include "fonts/figlet_line.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vorlay::fonts {

namespace {

using namespace figlet_layout;

bool IsIn(char32_t ch, std::u32string_view set) { return set.find(ch) != std::u32string_view::npos; }

// The classes of hierarchy smushing, lowest first; 0 for a sub-character in none.
int HierarchyClass(char32_t ch) {
  constexpr std::u32string_view kClasses[] = {U"|", U"/\\", U"[]", U"{}", U"()", U"<>"};
  for (int i = 0; i < 6; ++i) {
    if (IsIn(ch, kClasses[i])) return i + 1;
  }
  return 0;
}

}  // namespace

FigletLine::FigletLine(const FigletFont& font)
    : font_(font),
      layout_(font.Layout()),
      hardblank_(font.Header().hardblank),
      rows_(static_cast<std::size_t>(font.Height())) {}

std::optional<char32_t> FigletLine::ByRules(char32_t left, char32_t right) const {
  if ((layout_ & kHardblank) && left == hardblank_ && right == hardblank_) return left;
  if (left == hardblank_ || right == hardblank_) return std::nullopt;
  if ((layout_ & kEqual) && left == right) return left;
  if (layout_ & kUnderscore) {
    constexpr std::u32string_view kReplacers = U"|/\\[]{}()<>";
    if (left == U'_' && IsIn(right, kReplacers)) return right;
    if (right == U'_' && IsIn(left, kReplacers)) return left;
  }
  if (layout_ & kHierarchy) {
    const int leftClass = HierarchyClass(left);
    const int rightClass = HierarchyClass(right);
    if (leftClass != 0 && rightClass != 0 && leftClass != rightClass) {
      return leftClass > rightClass ? left : right;
    }
  }
  if (layout_ & kPair) {
    const char32_t both[] = {left, right};
    const std::u32string_view pair(both, 2);
    if (pair == U"[]" || pair == U"][" || pair == U"{}" || pair == U"}{" || pair == U"()" || pair == U")(") {
      return U'|';
    }
  }
  if (layout_ & kBigX) {
    if (left == U'/' && right == U'\\') return U'|';
    if (left == U'\\' && right == U'/') return U'Y';
    if (left == U'>' && right == U'<') return U'X';
  }
  return std::nullopt;
}

std::optional<char32_t> FigletLine::Smush(char32_t left, char32_t right, int letterWidth) const {
  if (left == U' ') return right;
  if (right == U' ') return left;
  // figlet never overlaps a letter one column wide or less, nor one that follows such a letter.
  if (previousWidth_ < 2 || letterWidth < 2) return std::nullopt;
  if ((layout_ & kSmushing) == 0) return std::nullopt;
  if ((layout_ & kRules) != 0) return ByRules(left, right);
  // Universal smushing: the later letter wins, except that a hardblank gives way to
  // anything visible.
  if (left == hardblank_) return right;
  return right == hardblank_ ? left : right;
}

char32_t FigletLine::LetterAt(int row, int column) const {
  const std::u32string& r = letter_[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < r.size() ? r[static_cast<std::size_t>(column)] : U' ';
}

int FigletLine::Overlap(int letterWidth) const {
  if ((layout_ & (kSmushing | kFitting)) == 0) return 0;
  // Not bounded by the line's width: figlet lets a letter move left past the start of the
  // line over its own blank columns, so a line's first letter loses its blank left edge.
  int overlap = letterWidth;
  for (int row = 0; row < font_.Height(); ++row) {
    const std::u32string& line = Row(row);
    int lineEnd = std::max(width_ - 1, 0);  // the line's last visible sub-character, or 0
    while (lineEnd > 0 && line[static_cast<std::size_t>(lineEnd)] == U' ') --lineEnd;
    int letterStart = 0;  // the letter's first visible sub-character, or its width
    while (letterStart < letterWidth && LetterAt(row, letterStart) == U' ') ++letterStart;
    const char32_t left = width_ == 0 ? U' ' : line[static_cast<std::size_t>(lineEnd)];
    // Moving until the two touch, and one column more where they smush.
    int amount = letterStart + width_ - 1 - lineEnd;
    if (left == U' ') {
      ++amount;
    } else if (letterStart < letterWidth && Smush(left, LetterAt(row, letterStart), letterWidth)) {
      ++amount;
    }
    overlap = std::min(overlap, amount);
  }
  return overlap;
}

void FigletLine::Add(char32_t ch) {
  if (ch < U' ' || ch == U'\x7F') return;
  const int letterWidth = font_.Decode(font_.Letter(ch), letter_);
  const int overlap = Overlap(letterWidth);
  for (int row = 0; row < font_.Height(); ++row) {
    std::u32string& line = rows_[static_cast<std::size_t>(row)];
    // Columns moved past the line's start are blank and fall away.
    for (int k = std::max(overlap - width_, 0); k < overlap; ++k) {
      char32_t& under = line[static_cast<std::size_t>(width_ - overlap + k)];
      const char32_t over = LetterAt(row, k);
      // Overlap() let the letter move only as far as every pair here smushes.
      under = Smush(under, over, letterWidth).value_or(over);
    }
    for (int k = overlap; k < letterWidth; ++k) line += LetterAt(row, k);
  }
  width_ += letterWidth - overlap;
  previousWidth_ = letterWidth;
}

}  // namespace vorlay::fonts
