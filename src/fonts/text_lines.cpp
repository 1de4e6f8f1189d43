// Line splitting and decoding for text font files.
#include "fonts/text_lines.h"

#include <cstring>

namespace vorlay::fonts {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The length of the well-formed sequence starting at `at`, and its code point; 0 if none.
// The ranges allowed for the second byte rule out overlong forms, surrogates and code
// points past U+10FFFF.
std::size_t SequenceAt(std::span<const std::uint8_t> bytes, std::size_t at, char32_t& cp) {
  // The caller must pass an `at` inside `bytes`; the lead byte is read unchecked.
  const std::uint8_t lead = bytes[at];
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  // C0h and C1h could begin only overlong forms, so two-byte leads start at C2h.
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
  // Checked before any further byte is read, so a sequence cut off by the end counts as malformed.
  if (bytes.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint8_t next = bytes[at + i];
    if (next < low || next > high) return 0;
    // Each further byte adds six bits. For E2 96 88 the lead leaves 2, then 2 * 64 + 16h = 96h,
    // then 96h * 64 + 08h = 2588h.
    cp = (cp << 6) | (next & 0x3Fu);
    // The narrowed range holds for the second byte only; later ones may be anything from 80h to
    // BFh.
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

bool IsUtf8(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes[at] < 0x80) {
      ++at;
      continue;
    }
    char32_t cp = 0;
    const std::size_t length = SequenceAt(bytes, at, cp);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void AppendDecoded(std::span<const std::uint8_t> bytes, TextEncoding encoding, std::u32string& out) {
  if (encoding == TextEncoding::kLatin1) {
    // Latin-1 bytes equal their code points, so widening each one is the whole decoding.
    out.append(bytes.begin(), bytes.end());
    return;
  }
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t cp = 0;
    const std::size_t length = SequenceAt(bytes, at, cp);
    out += length == 0 ? kReplacement : cp;
    // After a malformed byte decoding resumes at the very next one, so a cut-off E2 96 gives two
    // replacement characters and a valid letter after them is still read.
    at += length == 0 ? 1 : length;
  }
}

// One search of the whole file here spares Next() a second search on every line of a file that has
// no CR.
TextLines::TextLines(std::span<const std::uint8_t> bytes)
    : bytes_(bytes), hasCarriageReturns_(std::memchr(bytes.data(), '\r', bytes.size()) != nullptr) {}

bool TextLines::Next(std::span<const std::uint8_t>& line) {
  // A final line ending does not give an extra empty line: "a\n" is one line, while "a\n\nb" is
  // three with an empty one between.
  if (pos_ >= bytes_.size()) return false;
  const std::uint8_t* start = bytes_.data() + pos_;
  const std::size_t left = bytes_.size() - pos_;
  const void* newline = std::memchr(start, '\n', left);
  std::size_t length = newline ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(newline) - start) : left;
  if (hasCarriageReturns_) {
    // The search stops at the LF found above, so whichever ending comes first closes the line.
    const void* cr = std::memchr(start, '\r', length);
    if (cr) length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(cr) - start);
  }
  // The line is a view into the file's bytes, valid only as long as they are.
  line = {start, length};
  pos_ += length;
  if (pos_ < bytes_.size()) {
    // CR LF is passed as one ending; taken as two it would put an empty line after every line.
    const bool crlf = bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
  }
  return true;
}

}  // namespace vorlay::fonts
