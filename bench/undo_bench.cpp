// One undo step: taking it at the end of a command (the screen compared with the copy
// from the command's start) and undoing and redoing it, for a typed word and for a change
// of every cell, the largest step there is. step_bytes is what the kept step takes.
#include <benchmark/benchmark.h>

#include "core/undo_history.h"

namespace {

using vorlay::UndoHistory;
using vorlay::Video;

// A typed word of five cells, or every attribute of the screen.
void Change(Video& video, bool wholeScreen, std::uint8_t value) {
  if (wholeScreen) {
    for (int offset = 1; offset < vorlay::kScreenBytes; offset += 2) video.WriteByte(offset, value);
  } else {
    for (int x = 40; x < 45; ++x) video.WriteByte(vorlay::CellOffset(x, 13), value);
  }
}

void TakeStep(benchmark::State& state) {
  const bool wholeScreen = state.range(0) == 1;
  Video video;
  UndoHistory history;
  std::uint8_t value = 0;
  for (auto _ : state) {
    history.Begin(video, 7);
    Change(video, wholeScreen, ++value);
    history.Commit(video, 7);
  }
  state.counters["step_bytes"] = static_cast<double>(history.Bytes()) / static_cast<double>(history.UndoSteps());
  state.counters["steps_kept"] = static_cast<double>(history.UndoSteps());
}

void UndoAndRedo(benchmark::State& state) {
  const bool wholeScreen = state.range(0) == 1;
  Video video;
  UndoHistory history;
  history.Begin(video, 7);
  Change(video, wholeScreen, 0x1E);
  history.Commit(video, 7);
  std::uint8_t attr = 7;
  for (auto _ : state) {
    history.Undo(video, attr);
    history.Redo(video, attr);
    benchmark::DoNotOptimize(video.Bytes().data());
  }
}

}  // namespace

BENCHMARK(TakeStep)->ArgName("whole_screen")->Arg(0)->Arg(1);
BENCHMARK(UndoAndRedo)->ArgName("whole_screen")->Arg(0)->Arg(1);
