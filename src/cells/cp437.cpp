// The code page 437 glyph table and its inverse.
#include "cells/cp437.h"

#include <algorithm>
#include <array>

#include "cells/utf8.h"

namespace vorlay {

namespace {

constexpr std::array<char32_t, 32> kLow = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼'};

// Indexed by code minus 128: '░' at index 48 is code 176.
constexpr std::array<char32_t, 128> kHigh = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0'};

// Runs at compile time and fills every entry: 0-31 from kLow, 32-126 as their own ASCII values,
// 127 singly and 128-255 from kHigh, so any byte is a valid index.
constexpr std::array<char32_t, 256> BuildTable() {
  std::array<char32_t, 256> table{};
  for (int i = 0; i < 32; ++i) table[i] = kLow[i];
  for (int i = 32; i < 127; ++i) table[i] = static_cast<char32_t>(i);
  table[127] = U'⌂';
  for (int i = 0; i < 128; ++i) table[128 + i] = kHigh[i];
  return table;
}

constexpr std::array<char32_t, 256> kGlyphs = BuildTable();

// The size of cp picks one to four bytes: a lead byte with the top bits, then six bits in each
// continuation byte. '░' (U+2591) takes the third branch and gives E2 96 91.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t Cp437Glyph(std::uint8_t code) { return kGlyphs[code]; }

std::optional<std::uint8_t> Cp437FromUnicode(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
  if (ch < 0x20 || ch == 0x7F) return std::nullopt;
  // Codes 1-31 and 127 are graphic symbols when typed as Unicode; 0 (blank) is never typed.
  const auto* found = std::find(kGlyphs.begin() + 1, kGlyphs.end(), ch);
  if (found == kGlyphs.end()) return std::nullopt;
  // The search starts at entry 1 but the distance is taken from entry 0, so it is the code itself:
  // 'é' sits at kHigh[2] and gives 130.
  return static_cast<std::uint8_t>(found - kGlyphs.begin());
}

std::string Cp437Utf8(std::uint8_t code) {
  std::string out;
  AppendUtf8(out, kGlyphs[code]);
  return out;
}

// Each pass adds one code and one source, so index i means the same character in both;
// Utf8FromCp437 relies on this.
Cp437Text Cp437FromUtf8(std::string_view utf8) {
  Cp437Text text;
  while (!utf8.empty()) {
    const Utf8Char next = DecodeUtf8(utf8);
    const std::optional<std::uint8_t> code = next.ch ? Cp437FromUnicode(*next.ch) : std::nullopt;
    text.codes += static_cast<char>(code.value_or('?'));
    // Copied before the prefix is dropped, so even bytes shown as '?' can be written back
    // unchanged.
    text.sources.emplace_back(utf8.substr(0, next.length));
    utf8.remove_prefix(next.length);
  }
  return text;
}

std::string Utf8FromCp437(std::string_view codes, const Cp437Text& shown) {
  std::string utf8;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Codes are matched by position. With "a€" shown as "a?", reading back "b?" keeps the bytes of
    // '€', but in "xa?" the '?' is at index 2, past the end of shown, and comes out as a plain
    // '?'.
    const bool unchanged = i < shown.codes.size() && codes[i] == shown.codes[i];
    utf8 += unchanged ? shown.sources[i] : Cp437Utf8(static_cast<std::uint8_t>(codes[i]));
  }
  return utf8;
}

}  // namespace vorlay
