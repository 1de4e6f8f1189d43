// Reading FIGlet and toilet fonts.
#include "fonts/figlet_font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "fonts/cp437_nearest.h"
#include "fonts/figlet_line.h"

namespace vorlay::fonts {

namespace {

// Bounds that no real font comes near; they keep a hostile file from asking for letters
// of unbounded size.
constexpr int kMaxHeight = 255;
constexpr std::size_t kMaxRowBytes = 4096;

constexpr std::array<char32_t, 7> kGermanLetters = {U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß'};

bool IsAsciiSpace(char32_t ch) { return ch == U' ' || (ch >= U'\t' && ch <= U'\r'); }

// Reads numbers as C's scanf does: blanks first, an optional sign, decimal digits;
// false when there is no number. Values are clamped so that no sum can overflow.
class NumberReader {
 public:
  explicit NumberReader(std::u32string_view text) : text_(text) {}

  bool Decimal(int& value) {
    SkipSpace();
    std::size_t at = pos_;
    const bool negative = at < text_.size() && text_[at] == U'-';
    if (at < text_.size() && (text_[at] == U'-' || text_[at] == U'+')) ++at;
    if (at >= text_.size() || !IsDigit(text_[at], 10)) return false;
    long long magnitude = 0;
    for (; at < text_.size() && IsDigit(text_[at], 10); ++at) {
      magnitude = std::min(magnitude * 10 + (text_[at] - U'0'), kClamp);
    }
    pos_ = at;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
  }

  // A code tag: decimal, octal after a leading 0, hexadecimal after 0x, as strtol with base 0.
  bool CodeTag(long long& value) {
    SkipSpace();
    std::size_t at = pos_;
    const bool negative = at < text_.size() && text_[at] == U'-';
    if (at < text_.size() && (text_[at] == U'-' || text_[at] == U'+')) ++at;
    int base = 10;
    if (at + 1 < text_.size() && text_[at] == U'0' && (text_[at + 1] == U'x' || text_[at + 1] == U'X') &&
        at + 2 < text_.size() && IsDigit(text_[at + 2], 16)) {
      base = 16;
      at += 2;
    } else if (at < text_.size() && text_[at] == U'0') {
      base = 8;
    }
    if (at >= text_.size() || !IsDigit(text_[at], base)) return false;
    long long magnitude = 0;
    for (; at < text_.size() && IsDigit(text_[at], base); ++at) {
      magnitude = std::min(magnitude * base + DigitValue(text_[at]), kClamp);
    }
    pos_ = at;
    value = negative ? -magnitude : magnitude;
    return true;
  }

 private:
  static constexpr long long kClamp = 1'000'000'000;

  static int DigitValue(char32_t ch) {
    if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
    if (ch >= U'a' && ch <= U'f') return static_cast<int>(ch - U'a' + 10);
    if (ch >= U'A' && ch <= U'F') return static_cast<int>(ch - U'A' + 10);
    return 99;
  }
  static bool IsDigit(char32_t ch, int base) { return DigitValue(ch) < base; }

  void SkipSpace() {
    while (pos_ < text_.size() && IsAsciiSpace(text_[pos_])) ++pos_;
  }

  std::u32string_view text_;
  std::size_t pos_ = 0;
};

// "flf2a$ 6 5 16 15 11 0 24463 229": the signature and its version letter, the hardblank,
// then height, baseline, max length, old layout and comment lines, which figlet requires,
// and print direction, full layout and code-tag count, which it does not.
bool ParseHeader(std::u32string_view line, FigletHeader& header, std::string& error) {
  if (line.size() < 6) {
    error = "the header line is cut short";
    return false;
  }
  header.toilet = line[0] == U't';
  header.hardblank = line[5];
  NumberReader numbers(line.substr(6));
  std::array<int*, 5> required = {&header.height, &header.baseline, &header.maxLength,
                                  &header.oldLayout, &header.commentLines};
  for (int* field : required) {
    if (!numbers.Decimal(*field)) {
      error = "the header line lacks one of its first five numbers";
      return false;
    }
  }
  int value = 0;
  if (numbers.Decimal(value)) {
    header.printDirection = value;
    if (numbers.Decimal(value)) {
      header.fullLayout = value;
      if (numbers.Decimal(value)) header.codetagCount = value;
    }
  }
  if (header.height < 1 || header.height > kMaxHeight) {
    error = "its letters would be " + std::to_string(header.height) + " rows tall";
    return false;
  }
  if (header.commentLines < 0) {
    error = "the header counts fewer than no comment lines";
    return false;
  }
  return true;
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// How many bytes of a row figlet keeps: trailing blanks go, then the endmark and every
// copy of it right before it. In UTF-8 the endmark's bytes are found by stepping back
// over continuation bytes.
std::size_t KeptLength(std::span<const std::uint8_t> row, TextEncoding encoding) {
  std::size_t end = row.size();
  while (end > 0 && IsAsciiSpace(row[end - 1])) --end;
  if (end == 0) return 0;
  std::size_t mark = end - 1;
  while (encoding == TextEncoding::kUtf8 && mark > 0 && IsContinuation(row[mark])) --mark;
  const std::size_t markLength = end - mark;
  const auto endsWithMark = [&] {
    return end >= markLength && std::equal(row.begin() + static_cast<std::ptrdiff_t>(end - markLength),
                                           row.begin() + static_cast<std::ptrdiff_t>(end),
                                           row.begin() + static_cast<std::ptrdiff_t>(mark));
  };
  while (end > 0 && endsWithMark()) end -= markLength;
  return end;
}

std::string Described(long long code) {
  if (code >= U'!' && code <= U'~') return std::string("the letter '") + static_cast<char>(code) + "'";
  return "letter " + std::to_string(code);
}

}  // namespace

FigletFont::FigletFont(std::string name, TextEncoding encoding, std::span<const std::uint8_t> bytes)
    : name_(std::move(name)), encoding_(encoding), text_(bytes.begin(), bytes.end()) {}

bool FigletFont::Recognises(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && (bytes[0] == 'f' || bytes[0] == 't') && bytes[1] == 'l' && bytes[2] == 'f' &&
         bytes[3] == '2';
}

std::unique_ptr<FigletFont> FigletFont::Parse(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string& error) {
  if (!Recognises(bytes)) {
    error = "not a FIGlet font (no flf2a or tlf2a signature)";
    return nullptr;
  }
  // Toilet fonts are UTF-8 by definition (and large: they are not checked byte by byte).
  const bool utf8 = bytes[0] == 't' || IsUtf8(bytes);
  const TextEncoding encoding = utf8 ? TextEncoding::kUtf8 : TextEncoding::kLatin1;
  std::unique_ptr<FigletFont> font(new FigletFont(std::move(name), encoding, bytes));
  TextLines lines(font->text_);
  std::span<const std::uint8_t> line;
  lines.Next(line);
  std::u32string headerLine;
  AppendDecoded(line, encoding, headerLine);
  if (!ParseHeader(headerLine, font->header_, error)) return nullptr;
  for (int i = 0; i < font->header_.commentLines; ++i) {
    if (!lines.Next(line)) {
      error = "the file ends inside its comment lines";
      return nullptr;
    }
  }
  if (!font->ReadLetters(lines, error)) return nullptr;
  return font;
}

bool FigletFont::ReadLetters(TextLines& lines, std::string& error) {
  // The empty letter, for codes the font lacks.
  letters_.push_back({0});
  rows_.resize(static_cast<std::size_t>(header_.height));
  const auto failed = [&](Read read, long long code) {
    if (read == Read::kTooWide) {
      error = Described(code) + " has a row longer than " + std::to_string(kMaxRowBytes) + " bytes";
    } else {
      error = "the file is cut short in " + Described(code);
    }
    return false;
  };
  // The ASCII letters must all be there; the German ones may be missing at the very end.
  for (char32_t code = U' '; code <= U'~'; ++code) {
    const Read read = ReadLetter(lines, code);
    if (read != Read::kLetter) return failed(read == Read::kEndOfFile ? Read::kCutShort : read, code);
  }
  for (char32_t code : kGermanLetters) {
    const Read read = ReadLetter(lines, code);
    if (read == Read::kEndOfFile) return true;
    if (read != Read::kLetter) return failed(read, code);
  }
  int tagged = 0;
  std::span<const std::uint8_t> line;
  std::u32string tag;
  long long code = 0;
  const auto nextTag = [&] {
    if (!lines.Next(line)) return false;
    tag.clear();
    AppendDecoded(line, encoding_, tag);
    return NumberReader(tag).CodeTag(code);
  };
  while (nextTag()) {
    // Codes that no text can hold (negative ones name translation tables) are read past.
    const bool usable = code >= 0 && code <= 0x10FFFF;
    const Read read = ReadLetter(lines, usable ? std::optional<char32_t>(static_cast<char32_t>(code)) : std::nullopt);
    if (read != Read::kLetter) return failed(read == Read::kEndOfFile ? Read::kCutShort : read, code);
    ++tagged;
  }
  if (header_.codetagCount && tagged < *header_.codetagCount) {
    error = "the file is cut short: " + std::to_string(tagged) + " of its " +
            std::to_string(*header_.codetagCount) + " code-tagged letters are there";
    return false;
  }
  return true;
}

FigletFont::Read FigletFont::ReadLetter(TextLines& lines, std::optional<char32_t> code) {
  const std::size_t firstRow = rows_.size();
  std::span<const std::uint8_t> line;
  for (int row = 0; row < header_.height; ++row) {
    if (!lines.Next(line)) {
      rows_.resize(firstRow);
      return row == 0 ? Read::kEndOfFile : Read::kCutShort;
    }
    const std::span<const std::uint8_t> kept = line.first(KeptLength(line, encoding_));
    if (kept.size() > kMaxRowBytes) return Read::kTooWide;
    rows_.push_back({static_cast<std::size_t>(kept.data() - text_.data()), kept.size()});
  }
  // A code given twice keeps its last letter, as in figlet.
  if (code) byCode_[*code] = letters_.size();
  letters_.push_back({firstRow});
  return Read::kLetter;
}

int FigletFont::Layout() const {
  using namespace figlet_layout;
  if (header_.fullLayout) return *header_.fullLayout & (kRules | kFitting | kSmushing);
  if (header_.oldLayout == 0) return kFitting;
  if (header_.oldLayout < 0) return 0;
  return (header_.oldLayout & 31) | kSmushing;
}

const FigletLetter& FigletFont::Letter(char32_t ch) const {
  auto found = byCode_.find(ch);
  if (found == byCode_.end()) found = byCode_.find(U'\0');
  return found == byCode_.end() ? letters_[0] : letters_[found->second];
}

int FigletFont::Decode(const FigletLetter& letter, std::vector<std::u32string>& rows) const {
  rows.resize(static_cast<std::size_t>(Height()));
  std::size_t width = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const Row& r = rows_[letter.firstRow + row];
    rows[row].clear();
    AppendDecoded(std::span(text_).subspan(r.start, r.length), encoding_, rows[row]);
    width = std::max(width, rows[row].size());
  }
  return static_cast<int>(width);
}

CellGrid FigletFont::Render(std::u32string_view text, const Ink& ink) const {
  FigletLine line(*this);
  for (char32_t ch : text) line.Add(ch);
  CellGrid grid(line.Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    const std::u32string& row = line.Row(y);
    for (int x = 0; x < line.Width(); ++x) {
      const char32_t sub = row[static_cast<std::size_t>(x)];
      if (sub == U' ') continue;
      grid.Put(x, y, sub == header_.hardblank ? ' ' : Cp437Nearest(sub), ink.attr);
    }
  }
  return grid;
}

}  // namespace vorlay::fonts
