// Fuzzes reading a font file as the font list does: telling the kinds apart, unpacking a
// zip archive (damaged, huge or nested ones included) and reading what it holds.
#include <cstdint>
#include <span>

#include "fonts/font_file.h"
#include "fuzz_lettering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vorlay::fonts::FontFile file = vorlay::fonts::ReadFontFile(std::span(data, size), "fuzz.flf");
  vorlay::fuzz::Check(file.fonts.empty() != file.error.empty());
  for (const auto& font : file.fonts) vorlay::fuzz::CheckLettering(*font, U"Az!", true);
  return 0;
}
