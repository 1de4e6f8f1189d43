// Records to a C array.
#include "formats/c_source_export.h"

#include <cctype>

#include "cells/hex.h"

namespace vorlay::formats {

namespace {

// Writes records as the text of a C array definition under a comment that explains the layout. The
// array's name is derived from the output file's name and appears in both the comment and the
// definition. One record gives a flat array, several give a nested one, and both share the same
// byte writer. At 16 bytes a line, each line holds 8 cells and a screen row takes ten lines.
constexpr int kBytesPerLine = 16;
void AppendByte(std::string& out, std::uint8_t byte) {
  out += "0x";
  out += HexByte(byte);
}

void AppendRecord(std::string& out, const Record& record, const char* indent) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i % kBytesPerLine == 0) out += indent;
    AppendByte(out, record[i]);
    const bool lineEnd = i % kBytesPerLine == kBytesPerLine - 1;
    // The very last byte gets no comma; the newline after the loop ends its line.
    if (i + 1 < record.size()) out += lineEnd ? ",\n" : ", ";
  }
  out += '\n';
}

}  // namespace

std::string CIdentifierFor(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  // Cuts at the first dot, not the last: "a.b.c" gives "a", and ".c" gives an empty name.
  fileName = fileName.substr(0, fileName.find('.'));
  std::string name;
  // The cast is needed because isalnum is undefined for negative values, which a plain char above
  // 7Fh can have.
  for (const char c : fileName) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  // An identifier cannot start with a digit: "2nd.c" gives "screen_2nd", and an empty name gives
  // "screen_".
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "screen_");
  return name;
}

std::string ExportCSource(std::span<const Record> records, const ExportOptions& options) {
  const std::string name = CIdentifierFor(options.name);
  const bool several = records.size() > 1;
  std::string out =
      "/* " + name + ": " + std::to_string(records.size()) + (several ? " screens" : " screen") +
      " of 80x25 text cells in the layout of PC text video memory:\n"
      " * row by row from the top, 160 bytes a row, each cell a code page 437 character\n"
      " * byte followed by its attribute byte (bits 0-3 foreground, 4-6 background,\n"
      " * 7 blink" +
      std::string(options.ice ? " or, as here, a bright background" : "") +
      "). Cell (x, y), counted from 0, is at (y * 80 + x) * 2. */\n";
  if (several) {
    out += "const unsigned char " + name + "[" + std::to_string(records.size()) + "][4000] = {\n";
    for (const Record& record : records) {
      out += "  {\n";
      AppendRecord(out, record, "    ");
      out += "  },\n";
    }
  } else {
    out += "const unsigned char " + name + "[4000] = {\n";
    AppendRecord(out, records.front(), "  ");
  }
  out += "};\n";
  return out;
}

}  // namespace vorlay::formats
