// Placing one large letter: the time per letter, and how many screen cells it changes.
// A letter may change at most the 64 cells of its letter cell plus the 8 of the marker bar
// on the next cell; cells_outside counts any change beyond those and should stay 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "app/startup.h"
#include "cells/video.h"
#include "os/heap_budget.h"
#include "support/scripted_console.h"
#include "tools/large_letters.h"

namespace vorlay {
namespace {

struct LetterBench {
  explicit LetterBench(bool shadow) : console(video), ed(video, console, heap, {}) {
    AllocateImages(ed);
    // A patterned design, so that a pixel drawn over it changes its cell.
    for (int y = 1; y <= kScreenRows; ++y) {
      for (int x = 1; x <= kScreenColumns; ++x) {
        video.WriteByte(CellOffset(x, y), static_cast<std::uint8_t>('a' + (x + 3 * y) % 26));
        video.WriteByte(CellOffset(x, y) + 1,
                        static_cast<std::uint8_t>(0x10 * (1 + (x + y) % 6) + 7));
      }
    }
    video.SetCursor(1, 1);
    grid = BeginLargeLetters(ed);
    grid.shadow = shadow;
  }

  // Places the next of a run of printable characters.
  void PlaceNext() {
    PlaceLargeLetter(ed, grid, static_cast<std::uint8_t>('!' + letters++ % 94));
  }

  Video video;
  ScriptedConsole console;
  HeapBudget heap;
  Editor ed;
  LetterGrid grid;
  long letters = 0;
};

bool InLetterOrMarker(int x, int y, int cellCol, int cellRow, int nextCol, int nextRow) {
  const bool inCell = x > cellCol && x <= cellCol + 8 && y > cellRow && y <= cellRow + 8;
  const bool onMarker = y == nextRow + 8 && x > nextCol && x <= nextCol + 8;
  return inCell || onMarker;
}

void BM_PlaceLargeLetter(benchmark::State& state) {
  LetterBench bench(state.range(0) != 0);
  // Counting pass: ten rounds of the 30 cells, so later letters land on earlier ones.
  long changed = 0;
  long worst = 0;
  long outside = 0;
  constexpr int kCounted = 300;
  for (int i = 0; i < kCounted; ++i) {
    const auto before = bench.video.Bytes();
    const int cellCol = bench.grid.col;
    const int cellRow = bench.grid.row;
    bench.PlaceNext();
    long thisLetter = 0;
    for (int y = 1; y <= kScreenRows; ++y) {
      for (int x = 1; x <= kScreenColumns; ++x) {
        const int offset = CellOffset(x, y);
        if (before[offset] == bench.video.ReadByte(offset) &&
            before[offset + 1] == bench.video.ReadByte(offset + 1)) {
          continue;
        }
        ++thisLetter;
        if (!InLetterOrMarker(x, y, cellCol, cellRow, bench.grid.col,
                              bench.grid.row)) {
          ++outside;
        }
      }
    }
    changed += thisLetter;
    worst = std::max(worst, thisLetter);
  }
  for (auto _ : state) {
    bench.PlaceNext();
    benchmark::DoNotOptimize(bench.video.Bytes().data());
  }
  state.counters["cells_changed_avg"] = static_cast<double>(changed) / kCounted;
  state.counters["cells_changed_max"] = static_cast<double>(worst);
  state.counters["cells_outside"] = static_cast<double>(outside);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaceLargeLetter)->ArgName("shadow")->Arg(0)->Arg(1);

}  // namespace
}  // namespace vorlay
