// Reading the last record of a screen file: one positioned read, so the cost does not
// grow with the file. The files are sparse (only the last record is written), so the
// 262 MB file of 65535 records costs no disk space; compare its time with the small one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include "files/screen_store.h"

namespace {

// A sparse screen file of `records` records whose last record is written.
std::string MakeSparseFile(std::uint16_t records) {
  char path[] = "/tmp/vorlay-bench-XXXXXX";
  const int fd = mkstemp(path);
  const std::string record(vorlay::kRecordBytes, 'R');
  const off_t last = static_cast<off_t>(records - 1) * vorlay::kRecordBytes;
  if (fd < 0 || pwrite(fd, record.data(), record.size(), last) != static_cast<ssize_t>(record.size())) {
    std::perror("vorlay-bench");
    std::exit(1);
  }
  close(fd);
  return path;
}

void LoadLastRecord(benchmark::State& state) {
  const auto records = static_cast<std::uint16_t>(state.range(0));
  const std::string name = MakeSparseFile(records);
  vorlay::ScreenImage image{};
  vorlay::dos::Error error = vorlay::dos::kOk;
  for (auto _ : state) {
    error = vorlay::LoadScreen(name, records, image);
    benchmark::DoNotOptimize(image.bytes.data());
  }
  if (error != 0 || image.bytes[0] != 'R') state.SkipWithError("the last record did not arrive");
  state.counters["file_bytes"] = benchmark::Counter(static_cast<double>(records) * vorlay::kRecordBytes,
                                                   benchmark::Counter::kDefaults,
                                                   benchmark::Counter::kIs1000);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * vorlay::kRecordBytes);
  unlink(name.c_str());
}

}  // namespace

BENCHMARK(LoadLastRecord)->ArgName("records")->Arg(2)->Arg(256)->Arg(65535);
