// One arrow step of a block move (a 20x10 block) and one redraw of a 20x10 frame while it
// is sized, on a screen full of varied text. Besides the time per step, each reports the
// cells one step changes, which stay in proportion to the block or the frame's border.
#include <benchmark/benchmark.h>

#include <string>

#include "app/startup.h"
#include "cells/keys.h"
#include "support/scripted_console.h"
#include "tools/block_mode.h"
#include "tools/frame_tool.h"

namespace vorlay {
namespace {

constexpr int kLeft = 20, kTop = 5, kRight = 39, kBottom = 14;  // 20 by 10 cells
constexpr int kStepsPerCall = 64;

struct Bench {
  Bench() : console(video), ed(video, console, heap, {}) {
    AllocateImages(ed);
    ed.state.frameStyle = 1;
    // Every cell differs from its neighbours, so a shifted block changes all its cells.
    for (int y = 1; y <= kScreenRows; ++y) {
      for (int x = 1; x <= kScreenColumns; ++x) {
        const char letter = static_cast<char>('a' + (x * 7 + y * 3) % 26);
        ed.screen.WriteAt(Compass::kEast, std::string(1, letter), x, y, static_cast<std::uint8_t>(x % 16));
      }
    }
  }

  // Arrow steps there and back, so the block or frame ends where it began; then Enter.
  void PushSteps(int steps) {
    for (int i = 0; i < steps; ++i) console.PushExtended(i % 2 == 0 ? scan::kRight : scan::kLeft);
    console.Push(code::kEnter);
  }

  void StartMove() { console.PlaceCursor(kRight, kBottom); }
  void Move() { MoveBlock(ed, kLeft, kTop, BlockMove::kMove); }

  void StartFrame() {
    frame = {kLeft, kTop, kRight - kLeft, kBottom - kTop};
    ed.screen.SaveScreen(ed.state.backupImage());
    DrawFrameOutline(ed, frame, ed.state.frameStyle, ed.screen.AttrAt(kLeft, kTop));
  }
  void Size() { SizeFrame(ed, frame); }

  Video video;
  ScriptedConsole console;
  HeapBudget heap;
  Editor ed;
  FrameGeometry frame{};
};

int CellsChanged(const Video& before, const Video& after) {
  int changed = 0;
  for (int offset = 0; offset < kScreenBytes; offset += 2) {
    if (before.ReadWord(offset) != after.ReadWord(offset)) ++changed;
  }
  return changed;
}

// The cells that one Right step changes, from a fresh start.
template <typename Start, typename Run>
int CellsChangedByOneStep(Start start, Run run) {
  Bench bench;
  start(bench);
  const Video before = bench.video;
  bench.PushSteps(1);
  run(bench);
  return CellsChanged(before, bench.video);
}

void BM_MoveBlockStep(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.StartMove();
    bench.PushSteps(kStepsPerCall);
    state.ResumeTiming();
    bench.Move();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerCall);
  state.counters["cells_changed_per_step"] = CellsChangedByOneStep(
      [](Bench& b) { b.StartMove(); }, [](Bench& b) { b.Move(); });
}
BENCHMARK(BM_MoveBlockStep);

void BM_SizeFrameRedraw(benchmark::State& state) {
  Bench bench;
  bench.StartFrame();
  for (auto _ : state) {
    state.PauseTiming();
    bench.PushSteps(kStepsPerCall);
    state.ResumeTiming();
    bench.Size();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerCall);
  state.counters["cells_changed_per_step"] = CellsChangedByOneStep(
      [](Bench& b) { b.StartFrame(); }, [](Bench& b) { b.Size(); });
}
BENCHMARK(BM_SizeFrameRedraw);

}  // namespace
}  // namespace vorlay
