// The lines of a text font file, one at a time: ended by LF, CR LF or a lone CR, as
// FIGlet reads them, and decoded as Latin-1 (FIGlet fonts) or UTF-8 (toilet fonts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vorlay::fonts {

enum class TextEncoding { kLatin1, kUtf8 };

class TextLines {
 public:
  TextLines(std::span<const std::uint8_t> bytes, TextEncoding encoding)
      : bytes_(bytes), encoding_(encoding) {}

  // Puts the next line, without its ending, into `line`; false at the end of the file.
  bool Next(std::u32string& line);
  // Passes over the next line; false at the end of the file.
  bool Skip();

 private:
  std::span<const std::uint8_t> NextBytes();

  std::span<const std::uint8_t> bytes_;
  TextEncoding encoding_;
  std::size_t pos_ = 0;
};

// Appends UTF-8 `bytes` as code points; a byte that does not begin a well-formed sequence
// gives U+FFFD.
void AppendUtf8(std::span<const std::uint8_t> bytes, std::u32string& out);

}  // namespace vorlay::fonts
