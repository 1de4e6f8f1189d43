// Font test helpers.
#include "fonts/font_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fonts/cp437_nearest.h"
#include "fonts/text_lines.h"

namespace vorlay::test {

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A failed EXPECT does not stop the test, so an unreadable file goes on as an empty vector.
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

std::u32string Utf32(std::string_view utf8) {
  std::u32string out;
  fonts::AppendDecoded(AsBytes(utf8), fonts::TextEncoding::kUtf8, out);
  return out;
}

std::vector<std::string> CellRows(const fonts::CellGrid& grid) {
  std::vector<std::string> rows;
  for (int y = 0; y < grid.Height(); ++y) {
    std::string row;
    for (int x = 0; x < grid.Width(); ++x) {
      const fonts::LetterCell cell = grid.At(x, y);
      // A hardblank is an opaque ' ', so in these rows it looks the same as a transparent cell.
      // That matches figlet's output, but a test of transparency has to look at the cells
      // themselves.
      row += cell.transparent ? ' ' : static_cast<char>(cell.ch);
    }
    rows.push_back(row);
  }
  return rows;
}

Bytes Signature() {
  const std::string signature = "\x13TheDraw FONTS file\x1A";
  return {signature.begin(), signature.end()};
}

// Letters are packed in the map's order and found by offset from the start of the data: if '!'
// takes 5 bytes and 'A' follows, their offsets are 0 and 5. The data begins 213 bytes into the
// record.
Bytes FontRecord(const std::string& name, std::uint8_t type, std::uint8_t spacing,
                 const std::map<char, Bytes>& letters) {
  Bytes data;
  std::map<char, std::uint16_t> offsets;
  for (const auto& [ch, letter] : letters) {
    // Taken before the letter is appended, so it points at the letter's width byte. Offsets have
    // 16 bits, and FFFFh is kept for missing letters.
    offsets[ch] = static_cast<std::uint16_t>(data.size());
    data.insert(data.end(), letter.begin(), letter.end());
  }
  Bytes record = {0x55, 0xAA, 0x00, 0xFF, static_cast<std::uint8_t>(name.size())};
  // The name field is 12 bytes whatever the name's length, filled up with zeros.
  for (std::size_t i = 0; i < 12; ++i) record.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
  record.insert(record.end(), {0, 0, 0, 0, type, spacing});
  // Low byte first, as for the offsets below.
  record.push_back(static_cast<std::uint8_t>(data.size()));
  record.push_back(static_cast<std::uint8_t>(data.size() >> 8));
  for (char ch = '!'; ch <= '~'; ++ch) {
    const auto found = offsets.find(ch);
    const std::uint16_t offset = found == offsets.end() ? 0xFFFF : found->second;
    record.push_back(static_cast<std::uint8_t>(offset));
    record.push_back(static_cast<std::uint8_t>(offset >> 8));
  }
  record.insert(record.end(), data.begin(), data.end());
  return record;
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<std::string> Cp437Lines(std::string_view output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A newline ends a line and does not begin another: "ab\ncd\n" gives two lines, while an empty
  // line in the middle is kept.
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    // The last line may lack its newline; start then passes the end and the loop stops.
    if (end == std::string_view::npos) end = output.size();
    const std::u32string chars = Utf32(output.substr(start, end - start));
    std::string line;
    for (char32_t ch : chars) line += ch == U' ' ? ' ' : static_cast<char>(fonts::Cp437Nearest(ch));
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace vorlay::test
