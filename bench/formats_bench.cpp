// The interchange formats, a record at a time over 1000 records: PNG export beside
// libansilove drawing the same records as BIN (our target: at least 5 times its rate), and
// ANSI and XBin export and import (target: at least 50,000 records a second). Rates are
// items_per_second, one item a record.
#include <ansilove.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/ansi_export.h"
#include "formats/ansi_import.h"
#include "formats/png_export.h"
#include "formats/xbin.h"
#include "support/sample_screens.h"

namespace {

using vorlay::formats::Record;

constexpr std::size_t kRecords = 1000;

// The sample screens in turn, each with its number written on it so no two are alike.
const std::vector<Record>& Records() {
  static const std::vector<Record> records = [] {
    const auto samples = vorlay::test::SampleScreens();
    std::vector<Record> all;
    for (std::size_t i = 0; i < kRecords; ++i) {
      Record record = samples[i % samples.size()].record;
      vorlay::test::PutText(record, 70, 24, " #" + std::to_string(i) + " ", 0x4F);
      all.push_back(record);
    }
    return all;
  }();
  return records;
}

template <typename Export>
std::vector<std::string> Exported(Export exportOne) {
  std::vector<std::string> files;
  for (const Record& record : Records()) files.push_back(exportOne({&record, 1}, {}));
  return files;
}

std::span<const std::uint8_t> Bytes(const std::string& file) {
  return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

template <typename Export>
void ExportRecords(benchmark::State& state, Export exportOne) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const Record& record : Records()) {
      const std::string file = exportOne({&record, 1}, {});
      bytes += file.size();
      benchmark::DoNotOptimize(file.data());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecords));
  state.counters["bytes_per_record"] = static_cast<double>(bytes) / static_cast<double>(state.iterations() * kRecords);
}

template <typename Import>
void ImportRecords(benchmark::State& state, const std::vector<std::string>& files, Import importOne) {
  for (auto _ : state) {
    for (const std::string& file : files) {
      const auto result = importOne(Bytes(file));
      if (!result.ok()) state.SkipWithError(result.error.c_str());
      benchmark::DoNotOptimize(result.records.data());
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecords));
}

void PngExport(benchmark::State& state) { ExportRecords(state, vorlay::formats::ExportPng); }

// libansilove's rendering of the same records as 80-column BINs, to PNG in memory.
void LibansiloveBin(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const Record& record : Records()) {
      ansilove_ctx ctx;
      ansilove_options options;
      ansilove_init(&ctx, &options);
      options.columns = 80;
      ctx.buffer = const_cast<std::uint8_t*>(record.data());
      ctx.length = record.size();
      if (ansilove_binary(&ctx, &options) != 0) state.SkipWithError(ansilove_error(&ctx));
      bytes += static_cast<std::size_t>(ctx.png.length);
      ctx.buffer = nullptr;  // ours, not libansilove's to release
      ctx.length = 0;
      ansilove_clean(&ctx);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecords));
  state.counters["bytes_per_record"] = static_cast<double>(bytes) / static_cast<double>(state.iterations() * kRecords);
}

void AnsiExport(benchmark::State& state) { ExportRecords(state, vorlay::formats::ExportAnsi); }
void XBinExport(benchmark::State& state) { ExportRecords(state, vorlay::formats::ExportXBin); }

void AnsiImport(benchmark::State& state) {
  ImportRecords(state, Exported(vorlay::formats::ExportAnsi), vorlay::formats::ImportAnsi);
}

void XBinImport(benchmark::State& state) {
  ImportRecords(state, Exported(vorlay::formats::ExportXBin), vorlay::formats::ImportXBin);
}

}  // namespace

BENCHMARK(PngExport)->Unit(benchmark::kMillisecond);
BENCHMARK(LibansiloveBin)->Unit(benchmark::kMillisecond);
BENCHMARK(AnsiExport)->Unit(benchmark::kMillisecond);
BENCHMARK(AnsiImport)->Unit(benchmark::kMillisecond);
BENCHMARK(XBinExport)->Unit(benchmark::kMillisecond);
BENCHMARK(XBinImport)->Unit(benchmark::kMillisecond);
