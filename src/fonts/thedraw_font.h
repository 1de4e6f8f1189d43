// TheDraw font files (.tdf): the file header, then one or more fonts, each with its name,
// its type (outline, block or colour), its letter spacing and letters for '!' to '~'.
// Letters are stored as lines of cells; where a line ends, the letter is transparent.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/lettering_font.h"

namespace vorlay::fonts {

class TheDrawFont final : public LetteringFont {
 public:
  // Whether `bytes` begin with the signature of a TheDraw font file.
  static bool Recognises(std::span<const std::uint8_t> bytes);
  // Outline letters are drawn in an outline style and the current attribute, block
  // letters are characters in the current attribute, colour letters bring their own.
  enum class Type : std::uint8_t { kOutline = 0, kBlock = 1, kColour = 2 };

  // Every font of the file `bytes` hold, in file order; none when they are not a usable
  // TheDraw font file, and then `error` says why.
  static std::vector<std::unique_ptr<TheDrawFont>> ParseFile(std::span<const std::uint8_t> bytes,
                                                             std::string& error);

  const std::string& Name() const override { return name_; }
  // The tallest letter, not counting the lines it hangs below the others.
  int Height() const override { return height_; }
  int StyleCount() const override;
  // Letters side by side, `Spacing()` columns apart; a space is a transparent gap half as
  // wide as the font's letters are on average. Characters without a letter are skipped.
  CellGrid Render(std::u32string_view text, const Ink& ink) const override;

  Type FontType() const { return type_; }
  int Spacing() const { return spacing_; }

 private:
  struct StoredCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0;
    bool drawn = false;
  };
  struct Letter {
    int width = 0;
    int lines = 0;      // drawn lines, those hanging below included
    int bodyLines = 0;  // the height the file gives it
    std::vector<std::vector<StoredCell>> rows;
  };
  class Reader;

  TheDrawFont(std::string name, Type type, int spacing);
  const Letter* LetterFor(char32_t ch) const;
  void DrawLetter(const Letter& letter, int left, const Ink& ink, CellGrid& grid) const;
  void Finish();

  std::string name_;
  Type type_;
  int spacing_;
  int height_ = 1;
  int spaceWidth_ = 1;
  std::vector<Letter> letters_;
  std::array<int, 94> letterOf_{};  // index into letters_ for '!' + i, or -1
};

}  // namespace vorlay::fonts
