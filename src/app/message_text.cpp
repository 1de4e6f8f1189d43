// Escaping by the locale's own idea of a printable character.
#include "app/message_text.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace vorlay {

namespace {

std::string Escaped(unsigned char byte) {
  if (byte == 0x1B) return "\\e";
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

// The length of the printable character at the start of `text`, or 0.
std::size_t PrintableLength(std::string_view text) {
  std::mbstate_t state{};
  wchar_t ch = 0;
  const std::size_t length = std::mbrtowc(&ch, text.data(), text.size(), &state);
  if (length == 0 || length > text.size()) return 0;  // a zero byte, or not a whole character
  return std::iswprint(static_cast<std::wint_t>(ch)) ? length : 0;
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t length = PrintableLength(text);
    if (length > 0) {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    } else {
      out += Escaped(static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace vorlay
