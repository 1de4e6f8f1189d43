// Text font files: their lines one at a time, ended by LF, CR LF or a lone CR as FIGlet
// reads them, and the decoding of their bytes as Latin-1 or UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vorlay::fonts {

enum class TextEncoding { kLatin1, kUtf8 };

class TextLines {
 public:
  explicit TextLines(std::span<const std::uint8_t> bytes);

  // The next line without its ending; false at the end of the file.
  bool Next(std::span<const std::uint8_t>& line);

 private:
  std::span<const std::uint8_t> bytes_;
  bool hasCarriageReturns_;
  std::size_t pos_ = 0;
};

// Whether `bytes` are well-formed UTF-8 throughout.
bool IsUtf8(std::span<const std::uint8_t> bytes);

// Appends `bytes` as code points. In UTF-8 a byte that does not begin a well-formed
// sequence gives U+FFFD.
void AppendDecoded(std::span<const std::uint8_t> bytes, TextEncoding encoding, std::u32string& out);

}  // namespace vorlay::fonts
