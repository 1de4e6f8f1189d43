// Reading and drawing TheDraw fonts.
#include "fonts/thedraw_font.h"

#include <algorithm>
#include <map>
#include <utility>

#include "fonts/thedraw_outline.h"

namespace vorlay::fonts {

namespace {

constexpr std::string_view kSignature = "\x13TheDraw FONTS file\x1A";
constexpr std::string_view kFontMark = "\x55\xAA\x00\xFF";
constexpr std::size_t kFontHeader = 213;  // mark, name, type, spacing, size, 94 offsets
constexpr std::size_t kNameBytes = 12;
constexpr int kLetterCount = 94;          // '!' to '~'
constexpr std::uint16_t kNoLetter = 0xFFFF;
constexpr int kMaxSpacing = 40;
// A letter must fit on the 80x25 screen; this also bounds what a hostile file can ask for.
constexpr int kMaxWidth = 80;
constexpr int kMaxLines = 25;

constexpr std::uint8_t kEndOfLetter = 0x00;
constexpr std::uint8_t kEndOfLine = 0x0D;
constexpr std::uint8_t kDescenderMark = '&';  // ends a line that hangs below; not drawn
constexpr std::uint8_t kOutlineGap = '@';     // a transparent cell of an outline letter

// Checking `at` against the size first keeps the subtraction from wrapping round, so any `at` may
// be asked about. The cast in the comparison matters where char is signed: bytes above 7Fh would
// otherwise never match.
bool HasAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
  return at <= bytes.size() && bytes.size() - at >= text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// Words are stored low byte first: 34h 12h is 1234h. Nothing is checked here, so both bytes must
// be known to lie inside `bytes`.
std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

// Reads the fonts of one file; the first failure stops it and is kept in `error`.
class TheDrawFont::Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::string& error) : bytes_(bytes), error_(error) {}

  // The result is all or nothing: one font that fails drops those read before it, leaving an empty
  // list and the reason in `error_`. ReadFont moves `at` past each font, which is what carries the
  // loop forward.
  std::vector<std::unique_ptr<TheDrawFont>> Fonts() {
    std::vector<std::unique_ptr<TheDrawFont>> fonts;
    if (!Recognises(bytes_)) return Fail("not a TheDraw font file");
    std::size_t at = kSignature.size();
    while (at < bytes_.size()) {
      // After the last font: the end, a 0 byte or a SAUCE record (1Ah); a stray 0 before
      // another font is passed over.
      if (bytes_[at] == 0x1A) break;
      if (bytes_[at] == 0x00) {
        if (!HasAt(bytes_, at + 1, kFontMark)) break;
        ++at;
      }
      std::unique_ptr<TheDrawFont> font = ReadFont(at);
      if (!font) return {};
      fonts.push_back(std::move(font));
    }
    if (fonts.empty()) return Fail("the file holds no fonts");
    return fonts;
  }

 private:
  std::vector<std::unique_ptr<TheDrawFont>> Fail(std::string why) {
    error_ = std::move(why);
    return {};
  }

  // The font whose header starts at `at`, which moves past its letters.
  std::unique_ptr<TheDrawFont> ReadFont(std::size_t& at) {
    // This one check covers all the fixed offsets read below. The furthest is the last letter's
    // offset word, at 25 + 2 * 93 = 211, whose second byte is 212, the last of the 213.
    if (bytes_.size() - at < kFontHeader) return Failed("the file is cut short in a font header");
    if (!HasAt(bytes_, at, kFontMark)) return Failed("no font begins at byte " + std::to_string(at));
    // The length byte is not relied on alone: it is cut to the 12 bytes the field has, and a 0
    // byte ends the name sooner.
    const std::size_t nameLength = std::min<std::size_t>(bytes_[at + 4], kNameBytes);
    std::string name;
    for (std::size_t i = 0; i < nameLength && bytes_[at + 5 + i] != 0; ++i) {
      name += static_cast<char>(bytes_[at + 5 + i]);
    }
    // `name` is moved into the font further down, so LetterFailed needs this copy for its
    // messages.
    fontName_ = name;
    const std::uint8_t type = bytes_[at + 21];
    if (type > 2) return Failed("font '" + name + "' is of an unknown type " + std::to_string(type));
    // The spacing byte holds the spacing plus one.
    const int spacing = std::clamp(bytes_[at + 22] - 1, 0, kMaxSpacing);
    const std::size_t dataSize = Word(bytes_, at + 23);
    const std::size_t data = at + kFontHeader;
    // The header check has shown that `data` is not past the end, so the subtraction cannot wrap.
    if (bytes_.size() - data < dataSize) return Failed("the file is cut short in font '" + name + "'");
    std::unique_ptr<TheDrawFont> font(new TheDrawFont(std::move(name), static_cast<Type>(type), spacing));
    const std::span<const std::uint8_t> block = bytes_.subspan(data, dataSize);
    // Letters that share their data (copies) are read once.
    std::map<std::size_t, int> readAt;
    for (int i = 0; i < kLetterCount; ++i) {
      // Offsets count from the start of this font's letter data, not from the start of the file.
      const std::uint16_t offset = Word(bytes_, at + 25 + 2 * static_cast<std::size_t>(i));
      font->letterOf_[static_cast<std::size_t>(i)] = -1;
      if (offset == kNoLetter) continue;
      // The index the letter will get is entered before it is read. If 'A' and 'a' both have
      // offset 300 and 'A' becomes letter 5, 'a' finds 5 and nothing is read again. A failed read
      // leaves a wrong index behind, but then the whole font is given up.
      auto [known, isNew] = readAt.try_emplace(offset, static_cast<int>(font->letters_.size()));
      if (isNew) {
        Letter letter;
        if (!ReadLetter(block, offset, font->type_, static_cast<char>('!' + i), letter)) return nullptr;
        font->letters_.push_back(std::move(letter));
      }
      font->letterOf_[static_cast<std::size_t>(i)] = known->second;
    }
    // Needs the full set of letters, since it takes the height and the width of a space from them.
    font->Finish();
    // The next font is found by the stored data size, not by where the last letter ended, so
    // unused bytes in the block do no harm.
    at = data + dataSize;
    return font;
  }

  std::unique_ptr<TheDrawFont> Failed(std::string why) {
    error_ = std::move(why);
    return nullptr;
  }

  bool LetterFailed(char ch, std::string_view why) {
    error_ = std::string("letter '") + ch + "' of font '" + fontName_ + "' " + std::string(why);
    return false;
  }

  // The letter at `start` of the font's data: its width and height, then its cells (two
  // bytes each in colour fonts) in lines ended by 0Dh, up to a 0 byte or the data's end.
  bool ReadLetter(std::span<const std::uint8_t> block, std::size_t start, Type type, char ch, Letter& letter) {
    // Two bytes are needed for the width and height. The size is tested first because
    // `block.size() - 2` would wrap for a shorter block.
    if (block.size() < 2 || start > block.size() - 2) return LetterFailed(ch, "lies outside the font's data");
    const int width = block[start];
    letter.bodyLines = block[start + 1];
    std::vector<StoredCell> line;
    // Moving leaves `line` in an unspecified state; clear() makes it empty again for the next row.
    const auto endLine = [&] {
      letter.width = std::max(letter.width, static_cast<int>(line.size()));
      letter.rows.push_back(std::move(line));
      line.clear();
    };
    std::size_t at = start + 2;
    // The 0 byte is looked for only where a character code is due. In colour fonts the attribute
    // is read together with its character, so an attribute of 0 or 0Dh ends nothing.
    while (at < block.size() && block[at] != kEndOfLetter) {
      const std::uint8_t code = block[at++];
      if (code == kEndOfLine) {
        endLine();
        // Tested as rows arrive, so an overlong letter is given up at its 26th row instead of
        // being read to the end.
        if (static_cast<int>(letter.rows.size()) > kMaxLines) return LetterFailed(ch, "is taller than the screen");
        continue;
      }
      if (code == kDescenderMark) continue;
      // A gap is stored as a cell that is not drawn, so it still takes up its column and those
      // after it stay in place.
      StoredCell cell{code, 0, !(type == Type::kOutline && code == kOutlineGap)};
      if (type == Type::kColour) {
        if (at >= block.size()) return LetterFailed(ch, "is cut short");
        cell.attr = block[at++];
      }
      line.push_back(cell);
      if (static_cast<int>(line.size()) > kMaxWidth) return LetterFailed(ch, "is wider than the screen");
    }
    // A last line without 0Dh still counts, but an ending adds no empty row: "AB", 0Dh, 0 gives
    // one row, and "AB", 0Dh, "C", 0 gives two.
    if (!line.empty()) endLine();
    // The stored width can widen a letter but never cut it: stored 5 with a longest row of 7 gives
    // 7. So no row is longer than the width, and DrawLetter depends on that to stay within the
    // letter's columns.
    letter.width = std::max(letter.width, width);
    // The stored height works the same way, while rows beyond it, such as descenders, still count
    // as lines. Both limits are tested again below because the stored numbers may exceed what the
    // rows showed.
    letter.lines = std::max(static_cast<int>(letter.rows.size()), letter.bodyLines);
    if (letter.width > kMaxWidth) return LetterFailed(ch, "is wider than the screen");
    if (letter.lines > kMaxLines) return LetterFailed(ch, "is taller than the screen");
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::string& error_;
  std::string fontName_;
};

TheDrawFont::TheDrawFont(std::string name, Type type, int spacing)
    : name_(std::move(name)), type_(type), spacing_(spacing) {}

bool TheDrawFont::Recognises(std::span<const std::uint8_t> bytes) { return HasAt(bytes, 0, kSignature); }

std::vector<std::unique_ptr<TheDrawFont>> TheDrawFont::ParseFile(std::span<const std::uint8_t> bytes,
                                                                 std::string& error) {
  return Reader(bytes, error).Fonts();
}

// The height comes from the stored heights, so rows hanging below them do not push lines of
// lettering apart. Only when every stored height is 0 do the drawn lines decide, and the result is
// at least 1 even for a font without letters.
void TheDrawFont::Finish() {
  int tallest = 0;
  int drawnLines = 0;
  int widths = 0;
  for (const Letter& letter : letters_) {
    tallest = std::max(tallest, letter.bodyLines);
    drawnLines = std::max(drawnLines, letter.lines);
    widths += letter.width;
  }
  height_ = std::max(tallest > 0 ? tallest : drawnLines, 1);
  const int count = static_cast<int>(letters_.size());
  // A space is half the mean letter width, rounded up: two letters 15 columns wide together give
  // (15 + 3) / 4 = 4. Letters sharing their data count once.
  spaceWidth_ = count == 0 ? 1 : std::max(1, (widths + 2 * count - 1) / (2 * count));
}

int TheDrawFont::StyleCount() const { return type_ == Type::kOutline ? kOutlineStyles : 1; }

// Null stands both for a character outside '!' to '~' and for one the font has no letter for (-1
// in the table). The range test must come first, as it keeps the index inside the table.
const TheDrawFont::Letter* TheDrawFont::LetterFor(char32_t ch) const {
  if (ch < U'!' || ch > U'~') return nullptr;
  const int index = letterOf_[ch - U'!'];
  return index < 0 ? nullptr : &letters_[static_cast<std::size_t>(index)];
}

void TheDrawFont::DrawLetter(const Letter& letter, int left, const Ink& ink, CellGrid& grid) const {
  // The style comes from the caller, and one out of range is drawn as the nearest valid one.
  const int style = std::clamp(ink.outlineStyle, 0, kOutlineStyles - 1);
  for (std::size_t y = 0; y < letter.rows.size(); ++y) {
    const std::vector<StoredCell>& row = letter.rows[y];
    for (std::size_t x = 0; x < row.size(); ++x) {
      const StoredCell& cell = row[x];
      // Undrawn cells are not put at all, so the grid keeps what it held there.
      if (!cell.drawn) continue;
      const std::uint8_t ch = type_ == Type::kOutline ? OutlineCharacter(style, cell.ch) : cell.ch;
      const std::uint8_t attr = type_ == Type::kColour ? cell.attr : ink.attr;
      grid.Put(left + static_cast<int>(x), static_cast<int>(y), ch, attr);
    }
  }
}

// Works in two passes, because the grid's size must be known before it is made: the first places
// each letter and adds up the width, the second draws.
CellGrid TheDrawFont::Render(std::u32string_view text, const Ink& ink) const {
  struct Placed {
    const Letter* letter;  // null for a space
    int left;
  };
  std::vector<Placed> placed;
  int width = 0;
  int height = height_;
  for (char32_t ch : text) {
    const Letter* letter = LetterFor(ch);
    // A character without a letter is dropped before any spacing is added, so it leaves no gap. A
    // space has no letter either but is placed with its own width.
    if (!letter && ch != U' ') continue;
    // Spacing goes between placed items, not after the last. Letters 5 and 6 wide with spacing 1
    // start at columns 0 and 6, and the line is 12 wide.
    if (!placed.empty()) width += spacing_;
    placed.push_back({letter, width});
    width += letter ? letter->width : spaceWidth_;
    // A letter with rows below the font's height makes this grid taller, so the result can have
    // more rows than Height().
    if (letter) height = std::max(height, letter->lines);
  }
  CellGrid grid(width, height);
  for (const Placed& p : placed) {
    // Spacing is never negative and no row exceeds its letter's width, so letters do not overlap
    // and the drawing order does not matter.
    if (p.letter) DrawLetter(*p.letter, p.left, ink, grid);
  }
  return grid;
}

}  // namespace vorlay::fonts
