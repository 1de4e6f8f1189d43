// Time per call of the screen library's heavy operations on the cell buffer: whole-screen
// copies, a full-screen frame, a 20x10 block moved by one cell, and a run jump over a
// blank screen from one end to the other.
#include <benchmark/benchmark.h>

#include "cells/video.h"
#include "screen/screen_image.h"
#include "screen/screen_lib.h"
#include "support/scripted_console.h"

namespace vorlay {
namespace {

struct Bench {
  Video video;
  ScriptedConsole console{video};
  ScreenLib screen{video, console};
};

void BM_SaveScreen(benchmark::State& state) {
  Bench b;
  ScreenImage image{};
  for (auto _ : state) {
    b.screen.SaveScreen(image);
    benchmark::DoNotOptimize(image.bytes.data());
  }
}
BENCHMARK(BM_SaveScreen);

void BM_RestoreScreen(benchmark::State& state) {
  Bench b;
  ScreenImage image{};
  image.FillBlank();
  for (auto _ : state) {
    b.screen.RestoreScreen(image);
    benchmark::DoNotOptimize(b.video.Bytes().data());
  }
}
BENCHMARK(BM_RestoreScreen);

void BM_DrawFrameFullScreen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.screen.DrawFrame(1, 1, 80, 25, 2, 0x0E);
    benchmark::DoNotOptimize(b.video.Bytes().data());
  }
}
BENCHMARK(BM_DrawFrameFullScreen);

// Back and forth by one cell, so the block stays on the screen and each move overlaps.
void BM_MoveRect20x10(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.screen.MoveRect(10, 5, 29, 14, 11, 5, 0x07);
    b.screen.MoveRect(11, 5, 30, 14, 10, 5, 0x07);
    benchmark::DoNotOptimize(b.video.Bytes().data());
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_MoveRect20x10);

void BM_JumpRunAcrossBlankScreen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.video.SetCursor(1, 1);
    b.screen.JumpRun(Compass::kEast);
    b.screen.JumpRun(Compass::kWest);
    benchmark::DoNotOptimize(b.video.CursorX());
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_JumpRunAcrossBlankScreen);

}  // namespace
}  // namespace vorlay
