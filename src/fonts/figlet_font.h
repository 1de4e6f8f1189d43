// FIGlet fonts (.flf) and toilet fonts (.tlf, the same format in UTF-8), read as figlet
// 2.2.5 reads them: the header, the comment lines, the 95 ASCII letters, the 7 German ones
// and any code-tagged letters, each row ended by its endmarks. A FIGlet font is read as
// UTF-8 when it is well-formed UTF-8 (as figlet reads every font) and as Latin-1 otherwise,
// which is what the older fonts with accented letters of their own are written in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/lettering_font.h"
#include "fonts/text_lines.h"

namespace vorlay::fonts {

// The horizontal layout bits of the header's layout numbers.
namespace figlet_layout {
inline constexpr int kEqual = 1;
inline constexpr int kUnderscore = 2;
inline constexpr int kHierarchy = 4;
inline constexpr int kPair = 8;
inline constexpr int kBigX = 16;
inline constexpr int kHardblank = 32;
inline constexpr int kRules = 63;  // the six rules; none of them means universal smushing
inline constexpr int kFitting = 64;
inline constexpr int kSmushing = 128;
}  // namespace figlet_layout

struct FigletHeader {
  bool toilet = false;  // "tlf2": always UTF-8
  char32_t hardblank = U'$';
  int height = 0;
  int baseline = 0;
  int maxLength = 0;
  int oldLayout = 0;
  int commentLines = 0;
  int printDirection = 0;  // 1 is right to left; lettering is laid out left to right always
  std::optional<int> fullLayout;
  std::optional<int> codetagCount;
};

// One letter: its Height() rows, from `firstRow` on.
struct FigletLetter {
  std::size_t firstRow = 0;
};

class FigletFont final : public LetteringFont {
 public:
  // Whether `bytes` begin as a FIGlet or toilet font does ("flf2" or "tlf2").
  static bool Recognises(std::span<const std::uint8_t> bytes);
  // The font `bytes` hold, listed as `name`; null when they are not a usable font, and then
  // `error` says why.
  static std::unique_ptr<FigletFont> Parse(std::span<const std::uint8_t> bytes, std::string name,
                                           std::string& error);

  const std::string& Name() const override { return name_; }
  int Height() const override { return header_.height; }
  // Laid out as figlet lays out one line, hardblanks drawn as blanks, every sub-character
  // through CP437 (see cp437_nearest.h) in `ink.attr`; blanks are transparent.
  CellGrid Render(std::u32string_view text, const Ink& ink) const override;

  const FigletHeader& Header() const { return header_; }
  // The horizontal layout figlet takes from the header: the full layout when there is one,
  // else the old layout translated (figlet keeps only its first five rules).
  int Layout() const;
  // The letter figlet prints for `ch`: the font's own, else its letter 0, else an empty one.
  const FigletLetter& Letter(char32_t ch) const;
  // The rows of `letter` as sub-characters, into `rows` (Height() of them); returns the
  // letter's width, that of its widest row (past a row's end the letter is blank).
  // Letters are kept as the file's bytes and decoded only when drawn, which keeps reading
  // the large toilet fonts, thousands of letters each, quick.
  int Decode(const FigletLetter& letter, std::vector<std::u32string>& rows) const;

 private:
  enum class Read { kLetter, kEndOfFile, kCutShort, kTooWide };

  FigletFont(std::string name, TextEncoding encoding, std::span<const std::uint8_t> bytes);
  bool ReadLetters(TextLines& lines, std::string& error);
  // Reads the next letter, kept as the letter of `code` when there is one.
  Read ReadLetter(TextLines& lines, std::optional<char32_t> code);

  struct Row {
    std::size_t start = 0;
    std::size_t length = 0;  // in bytes
  };

  std::string name_;
  FigletHeader header_;
  TextEncoding encoding_;
  std::vector<std::uint8_t> text_;  // the file; rows are parts of it
  std::vector<Row> rows_;           // Height() of them per letter
  std::vector<FigletLetter> letters_;  // letters_[0] is the empty letter
  std::map<char32_t, std::size_t> byCode_;
};

}  // namespace vorlay::fonts
