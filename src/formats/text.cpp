// Text export and import.
#include "formats/text.h"

#include <algorithm>

#include "formats/glyphs.h"
#include "formats/picture_builder.h"
#include "formats/sauce.h"

namespace vorlay::formats {

namespace {

constexpr std::uint8_t kEndOfFile = 0x1A;
constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

std::span<const std::uint8_t> WithoutByteOrderMark(std::span<const std::uint8_t> text) {
  if (text.size() >= 3 && text[0] == kByteOrderMark[0] && text[1] == kByteOrderMark[1] &&
      text[2] == kByteOrderMark[2]) {
    return text.subspan(3);
  }
  return text;
}

}  // namespace

std::string ExportText(std::span<const Record> records, const ExportOptions&) {
  std::string out;
  const int rows = PictureRows(records);
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* row = PictureRow(records, y);
    int used = kColumns;
    while (used > 0 && row[(used - 1) * 2] == kBlankChar) --used;
    for (int x = 0; x < used; ++x) out += GlyphUtf8(row[x * 2]);
    out += '\n';
  }
  return out;
}

ImportResult ImportText(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> text = WithoutByteOrderMark(SplitSauce(bytes).content);
  if (text.empty()) return ImportError("is empty");
  const bool utf8 = IsUtf8(text);
  PictureBuilder picture;
  std::size_t unmapped = 0;
  int line = 0;
  int column = 0;
  bool lineOpen = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::uint8_t b = text[at];
    if (b == kEndOfFile) break;
    if (!lineOpen && picture.Row(line) == nullptr) {
      return ImportError("is longer than " + std::to_string(kMaxImportRows) + " lines (" +
                         std::to_string(kMaxImportRecords) + " screens)");
    }
    lineOpen = true;
    std::uint8_t code = b;
    std::size_t length = 1;
    if (utf8 && b >= 0x80) {
      const Utf8Char decoded = DecodeUtf8(text, at);
      const auto glyph = CodeOfGlyph(decoded.ch);
      unmapped += glyph ? 0 : 1;
      code = glyph.value_or('?');
      length = decoded.length;
    }
    at += length;
    if (b == '\n') {
      ++line;
      column = 0;
      lineOpen = false;
    } else if (b == '\r') {
      // CR LF line ends: the CR goes.
    } else if (b == '\t') {
      column = std::min(kColumns, (column / 8 + 1) * 8);
    } else {
      // What lies past column 80 is cut off.
      if (column < kColumns) picture.Put(line, column++, code, kDefaultAttr);
    }
  }
  ImportResult result;
  result.records = picture.Take();
  if (result.records.empty()) return ImportError("holds no text");
  if (unmapped > 0) {
    result.notes.push_back(std::to_string(unmapped) +
                           " characters have no code page 437 glyph and were read as '?'");
  }
  return result;
}

}  // namespace vorlay::formats
