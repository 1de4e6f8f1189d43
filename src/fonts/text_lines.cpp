// Line splitting and decoding for text font files.
#include "fonts/text_lines.h"

namespace vorlay::fonts {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The length of the well-formed sequence starting at `at`, and its code point; 0 if none.
// The ranges allowed for the second byte rule out overlong forms, surrogates and code
// points past U+10FFFF.
std::size_t SequenceAt(std::span<const std::uint8_t> bytes, std::size_t at, char32_t& cp) {
  const std::uint8_t lead = bytes[at];
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint8_t next = bytes[at + i];
    if (next < low || next > high) return 0;
    cp = (cp << 6) | (next & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

void AppendUtf8(std::span<const std::uint8_t> bytes, std::u32string& out) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    char32_t cp = 0;
    const std::size_t length = SequenceAt(bytes, at, cp);
    out += length == 0 ? kReplacement : cp;
    at += length == 0 ? 1 : length;
  }
}

std::span<const std::uint8_t> TextLines::NextBytes() {
  const std::size_t start = pos_;
  std::size_t end = start;
  while (end < bytes_.size() && bytes_[end] != '\n' && bytes_[end] != '\r') ++end;
  pos_ = end;
  if (pos_ < bytes_.size()) {
    const bool crlf = bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
  }
  return bytes_.subspan(start, end - start);
}

bool TextLines::Skip() {
  if (pos_ >= bytes_.size()) return false;
  NextBytes();
  return true;
}

bool TextLines::Next(std::u32string& line) {
  if (pos_ >= bytes_.size()) return false;
  const std::span<const std::uint8_t> bytes = NextBytes();
  line.clear();
  if (encoding_ == TextEncoding::kUtf8) {
    AppendUtf8(bytes, line);
  } else {
    line.assign(bytes.begin(), bytes.end());
  }
  return true;
}

}  // namespace vorlay::fonts
