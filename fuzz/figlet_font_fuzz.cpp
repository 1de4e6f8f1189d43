// Fuzzes the FIGlet and toilet font reader and the layout of its letters: a short text
// (its characters chosen by the input) lettered in whatever font the rest of the input is.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fonts/figlet_font.h"
#include "fuzz_lettering.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::u32string text;
  const std::size_t letters = input.ConsumeIntegralInRange<std::size_t>(0, 12);
  for (std::size_t i = 0; i < letters; ++i) {
    // Mostly the characters fonts have, sometimes any code point.
    text += input.ConsumeBool() ? static_cast<char32_t>(input.ConsumeIntegralInRange(0x20, 0x7E))
                                : input.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
  }
  const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
  std::string error;
  const std::unique_ptr<vorlay::fonts::FigletFont> font = vorlay::fonts::FigletFont::Parse(bytes, "fuzz", error);
  vorlay::fuzz::Check(font != nullptr || !error.empty());
  if (font) vorlay::fuzz::CheckLettering(*font, text, false);
  return 0;
}
