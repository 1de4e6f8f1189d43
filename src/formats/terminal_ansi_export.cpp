// Records to UTF-8 terminal ANSI.
#include "formats/terminal_ansi_export.h"

#include "formats/glyphs.h"
#include "formats/sgr_writer.h"

namespace vorlay::formats {

// Walks the picture row by row and writes each cell's colour change before its glyph, using one
// SgrWriter to skip repeated colours.
std::string ExportTerminalAnsi(std::span<const Record> records, const ExportOptions& options) {
  std::string out;
  out.reserve(records.size() * kRecordBytes * 2);
  SgrWriter sgr(SgrDialect::kTerminal, options.ice);
  const int rows = PictureRows(records);
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* row = PictureRow(records, y);
    for (int x = 0; x < kColumns; ++x) {
      sgr.Append(out, row[x * 2 + 1]);
      out += GlyphUtf8(row[x * 2]);
    }
    out += "\x1b[0m\n";
    // Without this the writer would take the colours just reset as still set and skip them.
    sgr.Forget();
  }
  return out;
}

}  // namespace vorlay::formats
