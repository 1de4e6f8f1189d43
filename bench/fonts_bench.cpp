// Lettering fonts: listing and reading every font Debian installs, as the font panel does
// when it opens, and drawing one letter, as the lettering tool does for each key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/font_file.h"
#include "fonts/font_list.h"

namespace vorlay::fonts {
namespace {

const std::vector<std::filesystem::path> kDebianFolder = {"/usr/share/figlet"};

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

// The font named `name` of Debian's folder.
const LetteringFont& DebianFont(const std::string& name) {
  static std::vector<FontEntry> entries = ListFonts(kDebianFolder);
  for (const FontEntry& entry : entries) {
    if (entry.name == name && entry.font) return *entry.font;
  }
  static const LetteringFont* none = nullptr;
  return *none;
}

// A TheDraw colour font of one letter 'A', 8 wide and 6 tall, every cell in its colour.
std::vector<std::uint8_t> ColourFontFile() {
  const std::string signature = "\x13TheDraw FONTS file\x1A";
  std::vector<std::uint8_t> file(signature.begin(), signature.end());
  std::vector<std::uint8_t> letter = {8, 6};
  for (int line = 0; line < 6; ++line) {
    for (int x = 0; x < 8; ++x) {
      letter.push_back(0xDB);
      letter.push_back(static_cast<std::uint8_t>(0x10 + x));
    }
    letter.push_back(line < 5 ? 0x0D : 0x00);
  }
  const std::vector<std::uint8_t> header = {0x55, 0xAA, 0x00, 0xFF, 6, 'C', 'o', 'l', 'o', 'u', 'r'};
  file.insert(file.end(), header.begin(), header.end());
  file.resize(file.size() + 6 + 4, 0);  // the rest of the name, reserved bytes
  file.push_back(2);                    // colour
  file.push_back(2);                    // one column between letters
  file.push_back(static_cast<std::uint8_t>(letter.size()));
  file.push_back(static_cast<std::uint8_t>(letter.size() >> 8));
  for (int i = 0; i < 94; ++i) {
    const bool isA = '!' + i == 'A';
    file.push_back(isA ? 0x00 : 0xFF);
    file.push_back(isA ? 0x00 : 0xFF);
  }
  file.insert(file.end(), letter.begin(), letter.end());
  return file;
}

void BM_DrawLetter(benchmark::State& state, const LetteringFont* font) {
  for (auto _ : state) {
    CellGrid grid = font->Render(U"A", Ink{});
    benchmark::DoNotOptimize(grid);
  }
}

void BM_DrawFigletLetter(benchmark::State& state) { BM_DrawLetter(state, &DebianFont("standard")); }
void BM_DrawToiletLetter(benchmark::State& state) { BM_DrawLetter(state, &DebianFont("mono12")); }
void BM_DrawTheDrawLetter(benchmark::State& state) {
  static const FontFile file = ReadFontFile(ColourFontFile(), "colour.tdf");
  BM_DrawLetter(state, file.fonts.at(0).get());
}
BENCHMARK(BM_DrawFigletLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawToiletLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTheDrawLetter)->Unit(benchmark::kMicrosecond);

// The tool lays out the whole line again for each letter typed: a 10-letter line.
void BM_DrawFigletLine(benchmark::State& state) {
  const LetteringFont& font = DebianFont("standard");
  for (auto _ : state) {
    CellGrid grid = font.Render(U"Lettering!", Ink{});
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_DrawFigletLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlay::fonts
