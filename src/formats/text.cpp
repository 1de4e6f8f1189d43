// Text export and import.
#include "formats/text.h"

#include <algorithm>

#include "formats/glyphs.h"
#include "formats/picture_builder.h"
#include "formats/sauce.h"

namespace vorlay::formats {

namespace {

// Turns records into lines of UTF-8 and reads text back into records. The import first takes off a
// SAUCE record and a byte order mark, then chooses one decoding for the whole text with IsUtf8. It
// places each decoded character at a line and column through PictureBuilder, which hands over the
// finished records at the end.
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
    // Trimming looks at the character and not the attribute, so blanks on a coloured background go
    // too, and a wholly blank row becomes a bare line feed.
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
  CodeReader codes(IsUtf8(text));
  PictureBuilder picture;
  int line = 0;
  int column = 0;
  // Reading stops at the first end-of-file byte, even if more text follows it.
  for (std::size_t at = 0; at < text.size() && text[at] != kEndOfFile;) {
    // A line counts once anything of it is read, even if it is empty.
    if (picture.Row(line) == nullptr) {
      return ImportError("is longer than " + std::to_string(kMaxImportRows) + " lines (" +
                         std::to_string(kMaxImportRecords) + " screens)");
    }
    const std::uint8_t b = text[at];
    if (b == '\n' || b == '\r' || b == '\t') {
      ++at;
      if (b == '\n') {
        ++line;
        column = 0;
      } else if (b == '\t') {
        // Column 3 goes to 8 and 75 to 80; from 80 the next stop would be 88, so it is held at 80.
        column = std::min(kColumns, (column / 8 + 1) * 8);
      }  // the CR of a CR LF places nothing
      continue;
    }
    // The character is decoded even when it will be cut off, since this call is what moves `at`
    // past it.
    const std::uint8_t code = codes.Next(text, at);
    // What lies past column 80 is cut off.
    if (column < kColumns) picture.Put(line, column++, code, kDefaultAttr);
  }
  ImportResult result;
  result.records = picture.Take();
  if (result.records.empty()) return ImportError("holds no text");
  if (const std::string note = codes.Note(); !note.empty()) result.notes.push_back(note);
  return result;
}

}  // namespace vorlay::formats
