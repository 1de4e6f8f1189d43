// Fuzzes the TheDraw font file reader and the drawing of its letters in every outline
// style: a short text (chosen by the input) lettered in each font the rest of the input holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fonts/thedraw_font.h"
#include "fuzz_lettering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::u32string text;
  const std::size_t letters = input.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t i = 0; i < letters; ++i) text += static_cast<char32_t>(input.ConsumeIntegralInRange(0x20, 0x7F));
  const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
  std::string error;
  const auto fonts = vorlay::fonts::TheDrawFont::ParseFile(bytes, error);
  vorlay::fuzz::Check(!fonts.empty() || !error.empty());
  for (const auto& font : fonts) {
    vorlay::fuzz::Check(font->Height() <= 25);
    vorlay::fuzz::CheckLettering(*font, text, font->FontType() == vorlay::fonts::TheDrawFont::Type::kColour);
  }
  return 0;
}
