// The recovery file: its write (beside the file, fsync, rename over it, fsync of the
// directory), with the bytes it writes; and the safe point every key read pays while
// nothing new is to be kept, and when the design has changed and a copy is armed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdlib.h>

#include "core/recovery_keeper.h"
#include "files/recovery_store.h"

namespace {

// A private directory under /tmp, on the disk the machine has there.
struct StateDir {
  StateDir() {
    char pattern[] = "/tmp/vorlay-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    path = pattern;
  }
  ~StateDir() { std::filesystem::remove_all(path); }
  std::string path;
};

void RecoveryWrite(benchmark::State& state) {
  StateDir dir;
  const std::unique_ptr<vorlay::RecoverySlot> slot = vorlay::RecoverySlot::Open(dir.path);
  vorlay::RecoveryRecord record;
  record.fileName = "bbs.scr";
  slot->Keep(record);
  for (auto _ : state) {
    if (slot->Write() != vorlay::dos::kOk) state.SkipWithError("the write failed");
  }
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(dir.path + "/" + slot->Id() + ".recovery"));
}

void SafePoint(benchmark::State& state) {
  const bool changes = state.range(0) == 1;
  StateDir dir;
  const std::unique_ptr<vorlay::RecoverySlot> slot = vorlay::RecoverySlot::Open(dir.path);
  vorlay::Video video;
  vorlay::RecoveryKeeper keeper;
  keeper.Attach(slot.get());
  keeper.MarkSaved(video);
  video.WriteByte(0, 'a');
  keeper.SafePoint(video, true, "bbs.scr", 1);  // written; the next write waits a second
  std::uint8_t value = 0;
  for (auto _ : state) {
    if (changes) video.WriteByte(2, ++value | 0x40);
    keeper.SafePoint(video, true, "bbs.scr", 1);
  }
}

}  // namespace

BENCHMARK(RecoveryWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(SafePoint)->ArgName("design_changed")->Arg(0)->Arg(1);
