// The table of likenesses for characters that code page 437 lacks.
#include "fonts/cp437_nearest.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>
#include <optional>

#include "cells/cp437.h"

namespace vorlay::fonts {

namespace {

// Characters first..last are drawn as `like`; with `run` set, as the characters that
// follow `like` in the same order (a range onto a range, such as full-width forms).
struct Likeness {
  char32_t first;
  char32_t last;
  char32_t like;
  bool run = false;
};

// Sorted by `first`, no overlaps; every `like` (and run) is a character CP437 has.
constexpr Likeness kLikenesses[] = {
    {U'¤', U'¤', U'o'},
    {U'¦', U'¦', U'|'},
    {U'¨', U'¨', U'"'},
    {U'©', U'©', U'c'},
    {U'\u00AD', U'\u00AD', U'-'},  // soft hyphen
    {U'®', U'®', U'R'},
    {U'¯', U'¯', U'-'},
    {U'³', U'³', U'3'},
    {U'´', U'´', U'\''},
    {U'¸', U'¸', U','},
    {U'¹', U'¹', U'1'},
    {U'¾', U'¾', U'½'},
    {U'À', U'Ã', U'A'},
    {U'È', U'È', U'E'},
    {U'Ê', U'Ë', U'E'},
    {U'Ì', U'Ï', U'I'},
    {U'Ð', U'Ð', U'D'},
    {U'Ò', U'Õ', U'O'},
    {U'×', U'×', U'x'},
    {U'Ø', U'Ø', U'O'},
    {U'Ù', U'Û', U'U'},
    {U'Ý', U'Ý', U'Y'},
    {U'Þ', U'Þ', U'P'},
    {U'ã', U'ã', U'a'},
    {U'ð', U'ð', U'd'},
    {U'õ', U'õ', U'o'},
    {U'ø', U'ø', U'o'},
    {U'ý', U'ý', U'y'},
    {U'þ', U'þ', U'p'},
    {U'‐', U'―', U'-'},  // hyphens and dashes
    {U'‘', U'‛', U'\''},
    {U'“', U'‟', U'"'},
    {U'…', U'…', U'.'},
    {U'⊕', U'⊝', U'○'},  // circled operators
    {U'①', U'⑨', U'1', true},
    {U'Ⓐ', U'Ⓩ', U'A', true},
    {U'ⓐ', U'ⓩ', U'a', true},
    {U'⓪', U'⓪', U'0'},
    // Box drawing: heavy, dashed, rounded and half lines as the single line of that shape.
    {U'━', U'━', U'─'},
    {U'┃', U'┃', U'│'},
    {U'┄', U'┅', U'─'},
    {U'┆', U'┇', U'│'},
    {U'┈', U'┉', U'─'},
    {U'┊', U'┋', U'│'},
    {U'┍', U'┏', U'┌'},
    {U'┑', U'┓', U'┐'},
    {U'┕', U'┗', U'└'},
    {U'┙', U'┛', U'┘'},
    {U'┝', U'┣', U'├'},
    {U'┥', U'┫', U'┤'},
    {U'┭', U'┳', U'┬'},
    {U'┵', U'┻', U'┴'},
    {U'┽', U'╋', U'┼'},
    {U'╌', U'╍', U'─'},
    {U'╎', U'╏', U'│'},
    {U'╭', U'╭', U'┌'},
    {U'╮', U'╮', U'┐'},
    {U'╯', U'╯', U'┘'},
    {U'╰', U'╰', U'└'},
    {U'╱', U'╱', U'/'},
    {U'╲', U'╲', U'\\'},
    {U'╳', U'╳', U'X'},
    {U'╴', U'╴', U'─'},
    {U'╵', U'╵', U'│'},
    {U'╶', U'╶', U'─'},
    {U'╷', U'╷', U'│'},
    {U'╸', U'╸', U'─'},
    {U'╹', U'╹', U'│'},
    {U'╺', U'╺', U'─'},
    {U'╻', U'╻', U'│'},
    {U'╼', U'╼', U'─'},
    {U'╽', U'╽', U'│'},
    {U'╾', U'╾', U'─'},
    {U'╿', U'╿', U'│'},
    // Block elements: partial blocks as the half block on their side, three quarters and
    // more as the full block; one quadrant as the half it sits in, three as the full block,
    // two on a diagonal as the half shade.
    {U'▁', U'▃', U'▄'},
    {U'▅', U'▅', U'▄'},
    {U'▆', U'▇', U'█'},
    {U'▉', U'▊', U'█'},
    {U'▋', U'▋', U'▌'},
    {U'▍', U'▏', U'▌'},
    {U'▔', U'▔', U'▀'},
    {U'▕', U'▕', U'▐'},
    {U'▖', U'▗', U'▄'},
    {U'▘', U'▘', U'▀'},
    {U'▙', U'▙', U'█'},
    {U'▚', U'▚', U'▒'},
    {U'▛', U'▜', U'█'},
    {U'▝', U'▝', U'▀'},
    {U'▞', U'▞', U'▒'},
    {U'▟', U'▟', U'█'},
    {U'□', U'□', U'■'},
    {U'●', U'●', U'•'},
    {U'◯', U'◯', U'○'},
    {U'㉠', U'㉿', U'○'},  // circled Hangul and ideographs
    {U'㊀', U'㊰', U'○'},
    {U'！', U'～', U'!', true},  // full-width forms
    {U'￠', U'￠', U'¢'},
    {U'￡', U'￡', U'£'},
    {U'￢', U'￢', U'¬'},
    {U'￣', U'￣', U'-'},
    {U'￤', U'￤', U'|'},
    {U'￥', U'￥', U'¥'},
    {U'￦', U'￦', U'W'},
};

constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(kLikenesses); ++i) {
    if (kLikenesses[i].first > kLikenesses[i].last) return false;
    if (i > 0 && kLikenesses[i - 1].last >= kLikenesses[i].first) return false;
  }
  return true;
}
static_assert(InOrder(), "the lookup needs ranges in order without overlaps");

constexpr char32_t kBrailleFirst = U'\u2800';
constexpr char32_t kBrailleLast = U'\u28FF';

// Braille cells as shades by how many of their eight dots are raised.
std::uint8_t BrailleShade(char32_t ch) {
  const int dots = std::popcount(static_cast<unsigned>(ch - kBrailleFirst));
  if (dots == 0) return ' ';
  if (dots <= 3) return 0xB0;  // ░
  if (dots <= 6) return 0xB1;  // ▒
  return 0xB2;                 // ▓
}

bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

std::optional<char32_t> LikenessOf(char32_t ch) {
  const Likeness* found = std::lower_bound(std::begin(kLikenesses), std::end(kLikenesses), ch,
                                           [](const Likeness& l, char32_t c) { return l.last < c; });
  if (found == std::end(kLikenesses) || ch < found->first) return std::nullopt;
  return found->run ? found->like + (ch - found->first) : found->like;
}

constexpr std::uint8_t kSmallSquare = 0xFE;  // ■

}  // namespace

std::uint8_t Cp437Nearest(char32_t ch) {
  if (const std::optional<std::uint8_t> own = Cp437FromUnicode(ch)) return *own;
  if (IsControl(ch)) return ' ';
  if (ch >= kBrailleFirst && ch <= kBrailleLast) return BrailleShade(ch);
  if (const std::optional<char32_t> like = LikenessOf(ch)) {
    if (const std::optional<std::uint8_t> code = Cp437FromUnicode(*like)) return *code;
  }
  return kSmallSquare;
}

}  // namespace vorlay::fonts
