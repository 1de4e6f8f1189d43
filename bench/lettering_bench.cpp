// The lettering tool: opening the font panel with every font Debian installs, up to the
// first frame it draws (the fonts listed and read, the panel and its preview drawn into
// the cell buffer), and typing one letter, which lays the line out again and redraws it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "fonts/font_list.h"
#include "os/heap_budget.h"
#include "support/scripted_console.h"
#include "tools/lettering.h"

namespace vorlay {
namespace {

const FontLocations kDebianFonts{{"/usr/share/figlet"}};

struct ToolBench {
  ToolBench() : console(video), ed(video, console, heap, {}, {}, kDebianFonts) {
    AllocateImages(ed);
    ed.state.currentAttr = 0x0E;
    video.SetCursor(1, 1);
  }

  Video video;
  ScriptedConsole console;
  HeapBudget heap;
  Editor ed;
};

void BM_OpenFontPanel(benchmark::State& state) {
  ToolBench bench;
  for (auto _ : state) {
    // With no key waiting the panel's first key read ends the run, its frame drawn.
    try {
      LetteringMode(bench.ed);
    } catch (const ScriptExhausted&) {
    }
    benchmark::DoNotOptimize(bench.video.Bytes().data());
  }
  state.counters["fonts"] = static_cast<double>(fonts::ListFonts(kDebianFonts.folders).size());
}
BENCHMARK(BM_OpenFontPanel)->Unit(benchmark::kMillisecond);

// Typing into a line of 1 to 10 letters of a Debian font at the top-left of the screen.
void TypeLetters(benchmark::State& state, const std::string& name) {
  const std::vector<fonts::FontEntry> entries = fonts::ListFonts(kDebianFonts.folders);
  const fonts::LetteringFont* font = nullptr;
  for (const fonts::FontEntry& entry : entries) {
    if (entry.name == name && entry.Readable()) font = entry.font.get();
  }
  if (!font) {
    state.SkipWithError("the font is not installed");
    return;
  }
  ToolBench bench;
  Lettering lettering = BeginLettering(bench.ed, *font, fonts::Ink{0x0E, 0});
  const std::string text = "Lettering!";
  std::size_t typed = 0;
  for (auto _ : state) {
    TypeLetter(bench.ed, lettering, static_cast<std::uint8_t>(text[typed % text.size()]));
    if (++typed % text.size() == 0) {
      state.PauseTiming();
      lettering.lines = {std::u32string()};
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_TypeFigletLetter(benchmark::State& state) { TypeLetters(state, "standard"); }
void BM_TypeToiletLetter(benchmark::State& state) { TypeLetters(state, "mono12"); }
BENCHMARK(BM_TypeFigletLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeToiletLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlay
