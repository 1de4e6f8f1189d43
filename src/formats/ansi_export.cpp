// Records to CP437 ANSI art.
#include "formats/ansi_export.h"

#include <algorithm>
#include <array>

#include "formats/sauce.h"
#include "formats/sgr_writer.h"

namespace vorlay::formats {

namespace {

constexpr std::array<std::uint8_t, 256> BuildWrittenCodes() {
  std::array<std::uint8_t, 256> codes{};
  for (int code = 0; code < 256; ++code) codes[code] = static_cast<std::uint8_t>(code);
  codes[0] = 0x20;
  codes[7] = 0xF9;
  codes[8] = 0xDB;
  codes[9] = 'o';
  codes[10] = 0xDB;
  codes[13] = 0x0E;
  codes[26] = 0x10;
  codes[27] = 0x11;
  return codes;
}

constexpr std::array<std::uint8_t, 256> kWrittenCodes = BuildWrittenCodes();

bool DefaultBlank(const std::uint8_t* cell) { return cell[0] == kBlankChar && cell[1] == kDefaultAttr; }

// Columns up to the last cell that is not a default blank; 0 for a row of them.
int UsedColumns(const std::uint8_t* row) {
  int used = kColumns;
  while (used > 0 && DefaultBlank(row + (used - 1) * 2)) --used;
  return used;
}

int DefaultBlankRun(const std::uint8_t* row, int from, int end) {
  int run = 0;
  while (from + run < end && DefaultBlank(row + (from + run) * 2)) ++run;
  return run;
}

// ESC [ n C: at most 80 columns, so one or two digits.
std::size_t CursorForwardBytes(int columns) { return columns < 10 ? 4 : 5; }

void AppendCursorForward(std::string& out, int columns) {
  out += "\x1b[";
  if (columns >= 10) out += static_cast<char>('0' + columns / 10);
  out += static_cast<char>('0' + columns % 10);
  out += 'C';
}

void WriteCell(std::string& out, SgrWriter& sgr, const std::uint8_t* cell) {
  sgr.Append(out, cell[1]);
  out += static_cast<char>(kWrittenCodes[cell[0]]);
}

// Cells 0 to used - 1 of the row; the cell at `used`, if any, is not a default blank, so
// a skipped run always has a written cell after it.
void WriteRow(std::string& out, SgrWriter& sgr, const std::uint8_t* row, int used) {
  for (int column = 0; column < used;) {
    const int run = DefaultBlankRun(row, column, used);
    if (run > 0 && CursorForwardBytes(run) < static_cast<std::size_t>(run) + sgr.Change(kDefaultAttr).size()) {
      AppendCursorForward(out, run);
      column += run;
      continue;
    }
    WriteCell(out, sgr, row + column * 2);
    ++column;
  }
}

}  // namespace

std::uint8_t AnsiWrittenCode(std::uint8_t code) { return kWrittenCodes[code]; }

bool AnsiCarries(std::uint8_t code) { return kWrittenCodes[code] == code; }

std::size_t CellsAnsiCannotCarry(const Record& record) {
  std::size_t cells = 0;
  for (std::size_t i = 0; i < record.size(); i += 2) cells += AnsiCarries(record[i]) ? 0 : 1;
  return cells;
}

std::string ExportAnsi(std::span<const Record> records, const ExportOptions& options) {
  std::string out = "\x1b[0m";
  out.reserve(records.size() * kRecordBytes);
  SgrWriter sgr(SgrDialect::kArt, options.ice);
  const int rows = PictureRows(records);
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* row = PictureRow(records, y);
    const int used = UsedColumns(row);
    WriteRow(out, sgr, row, used);
    if (y == rows - 1) {
      // The last row always shows a cell, so that a reader sees the picture's full height.
      if (used == 0) WriteCell(out, sgr, row);
    } else if (used < kColumns) {
      out += "\r\n";
    }
  }
  out += "\x1b[0m";
  Sauce sauce = ExportSauce(kSauceCharacter, kSauceAnsiFile, out.size(), options);
  sauce.tInfo1 = kColumns;
  sauce.tInfo2 = static_cast<std::uint16_t>(std::min(rows, 0xFFFF));
  return out + SauceTrailer(sauce);
}

}  // namespace vorlay::formats
