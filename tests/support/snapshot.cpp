// Screen snapshots for tests.
#include "support/snapshot.h"

#include <cstdio>
#include <stdexcept>

#include "cells/cp437.h"

namespace vorlay::test {

namespace {

// Turns screen cells into text that assertions can compare, and writes cells for fixtures. Region
// walks a rectangle with both ends included and reads bytes through a callable, so a Video and a
// ScreenImage share one loop, while Changes compares two byte arrays directly. A cell is two
// bytes: the character, then its attribute.
template <typename ByteAt>
std::string Region(ByteAt byteAt, int x1, int y1, int x2, int y2, bool attrs) {
  std::string out;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int offset = CellOffset(x, y);
      if (attrs) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", byteAt(offset + 1));
        out += hex;
      } else {
        out += Cp437Utf8(byteAt(offset));
      }
    }
    out += '\n';
  }
  return out;
}

// The callable holds a reference, so it must not outlive the video.
auto VideoBytes(const Video& video) {
  return [&video](int offset) { return video.ReadByte(offset); };
}

std::string Changes(const CellBytes& before, const CellBytes& after) {
  std::string out;
  for (int offset = 0; offset < kScreenBytes; offset += 2) {
    if (before[offset] == after[offset] && before[offset + 1] == after[offset + 1]) continue;
    char where[32];
    // With 80 columns, offset 162 is cell 81 counted from 0, which prints as "2,2".
    std::snprintf(where, sizeof where, "%d,%d ", offset / 2 % kScreenColumns + 1,
                  offset / 2 / kScreenColumns + 1);
    char attr[8];
    std::snprintf(attr, sizeof attr, " %02X\n", after[offset + 1]);
    out += where + Cp437Utf8(after[offset]) + attr;
  }
  return out;
}

}  // namespace

std::string CellChanges(const Video& before, const Video& after) {
  return Changes(before.Bytes(), after.Bytes());
}

std::string CellChanges(const ScreenImage& before, const ScreenImage& after) {
  return Changes(before.bytes, after.bytes);
}

std::string ScreenBytes(const Video& video) {
  return std::string(video.Bytes().begin(), video.Bytes().end());
}

std::string TextSnapshot(const Video& video) { return TextRegion(video, 1, 1, 80, 25); }

std::string TextSnapshot(const ScreenImage& image) {
  return Region([&image](int offset) { return image.Byte(offset); }, 1, 1, 80, 25, false);
}

std::string AttrSnapshot(const Video& video) { return AttrRegion(video, 1, 1, 80, 25); }

std::string TextRegion(const Video& video, int x1, int y1, int x2, int y2) {
  return Region(VideoBytes(video), x1, y1, x2, y2, false);
}

std::string AttrRegion(const Video& video, int x1, int y1, int x2, int y2) {
  return Region(VideoBytes(video), x1, y1, x2, y2, true);
}

std::string RowText(const Video& video, int y) {
  std::string line = TextRegion(video, 1, y, 80, y);
  // Region ends the row with a newline, so there is a character to remove. Code 255 survives the
  // trimming below, as its glyph is a no-break space.
  line.pop_back();  // newline
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

void Put(Video& video, int x, int y, std::string_view text, std::uint8_t attr) {
  // Text is not clipped at column 80: the offset simply runs on into the next row.
  int offset = CellOffset(x, y);
  for (char ch : text) {
    video.WriteByte(offset, static_cast<std::uint8_t>(ch));
    video.WriteByte(offset + 1, attr);
    offset += 2;
  }
}

void PutCell(Video& video, int x, int y, std::uint8_t ch, std::uint8_t attr) {
  // A string built with a length keeps code 0 as a cell.
  Put(video, x, y, std::string(1, static_cast<char>(ch)), attr);
}

std::string Cp437(std::string_view utf8) {
  const Cp437Text text = Cp437FromUtf8(utf8);
  for (std::size_t i = 0; i < text.codes.size(); ++i) {
    // A '?' that was typed as '?' passes; one that stands in for another glyph is an error in the
    // fixture.
    if (text.codes[i] == '?' && text.sources[i] != "?") {
      throw std::invalid_argument("no CP437 code for a glyph in a test fixture");
    }
  }
  return text.codes;
}

}  // namespace vorlay::test
