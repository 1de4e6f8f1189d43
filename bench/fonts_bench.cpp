// Lettering fonts: listing and reading every font Debian installs, as the font panel does
// when it opens, and drawing one letter, as the lettering tool does for each key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/font_file.h"
#include "fonts/font_list.h"

namespace vorlay::fonts {
namespace {

const std::vector<std::string> kDebianFolder = {"/usr/share/figlet"};

void BM_ListDebianFonts(benchmark::State& state) {
  std::size_t fonts = 0;
  for (auto _ : state) {
    const std::vector<FontEntry> entries = ListFonts(kDebianFolder);
    fonts = entries.size();
    benchmark::DoNotOptimize(entries.data());
  }
  state.counters["fonts"] = static_cast<double>(fonts);
}
BENCHMARK(BM_ListDebianFonts)->Unit(benchmark::kMillisecond);

// The font named `name` of Debian's folder, or null when it is not installed.
const LetteringFont* DebianFont(const std::string& name) {
  static const std::vector<FontEntry> entries = ListFonts(kDebianFolder);
  for (const FontEntry& entry : entries) {
    if (entry.name == name && entry.font) return entry.font.get();
  }
  return nullptr;
}

// A TheDraw colour font of one letter 'A', 8 wide and 6 tall, every cell in its colour.
std::vector<std::uint8_t> ColourFontFile() {
  std::string letter = {8, 6};
  for (int line = 0; line < 6; ++line) {
    for (int x = 0; x < 8; ++x) letter += {'\xDB', static_cast<char>(0x10 + x)};
    letter += line < 5 ? '\x0D' : '\0';
  }
  // The font mark, the name's length and its 12 bytes, 4 reserved bytes, the colour type,
  // one column between letters, the size of the letters, their offsets ('A' at 0).
  std::string file = "\x13TheDraw FONTS file\x1A";
  file += std::string("\x55\xAA\x00\xFF\x06" "Colour", 11) + std::string(6 + 4, '\0') + "\x02\x02";
  file += {static_cast<char>(letter.size()), static_cast<char>(letter.size() >> 8)};
  for (char ch = '!'; ch <= '~'; ++ch) file += ch == 'A' ? std::string(2, '\0') : std::string(2, '\xFF');
  file += letter;
  return {file.begin(), file.end()};
}

void DrawText(benchmark::State& state, const LetteringFont* font, std::u32string_view text) {
  if (!font) {
    state.SkipWithError("the font is missing");
    return;
  }
  for (auto _ : state) {
    CellGrid grid = font->Render(text, Ink{});
    benchmark::DoNotOptimize(grid);
  }
}

void BM_DrawFigletLetter(benchmark::State& state) { DrawText(state, DebianFont("standard"), U"A"); }
void BM_DrawToiletLetter(benchmark::State& state) { DrawText(state, DebianFont("mono12"), U"A"); }
void BM_DrawTheDrawLetter(benchmark::State& state) {
  static const FontFile file = ReadFontFile(ColourFontFile(), "colour.tdf");
  DrawText(state, file.fonts.empty() ? nullptr : file.fonts[0].get(), U"A");
}
// The tool lays out the whole line again for each letter typed: a 10-letter line.
void BM_DrawFigletLine(benchmark::State& state) { DrawText(state, DebianFont("standard"), U"Lettering!"); }
BENCHMARK(BM_DrawFigletLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawToiletLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTheDrawLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFigletLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlay::fonts
