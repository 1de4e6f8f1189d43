// Writes the seed corpus of the import fuzzers: our own exports of the sample screens,
// alone, in iCE colours and stacked, into CORPUS_DIR/<fuzzer>/ (run by run-fuzzers.sh).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "formats/formats.h"
#include "support/sample_screens.h"

namespace {

using vorlay::formats::Format;
using vorlay::formats::Record;

struct Target {
  const char* fuzzer;
  Format format;
};

constexpr Target kTargets[] = {
    {"ansi_import_fuzz", Format::kAnsi}, {"terminal_ansi_import_fuzz", Format::kTerminalAnsi},
    {"bin_import_fuzz", Format::kBin},   {"xbin_import_fuzz", Format::kXBin},
    {"text_import_fuzz", Format::kText},
};

// Each sample becomes a picture of one record, and the last picture stacks three of them, so that
// the importers also start from input taller than one screen. The fixed indices need at least
// seven samples.
std::vector<std::vector<Record>> Pictures() {
  std::vector<std::vector<Record>> pictures;
  const auto samples = vorlay::test::SampleScreens();
  for (const auto& sample : samples) pictures.push_back({sample.record});
  pictures.push_back({samples[5].record, samples[0].record, samples[6].record});
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vorlay_fuzz_seeds CORPUS_DIR\n";
    return 2;
  }
  const auto pictures = Pictures();
  for (const Target& target : kTargets) {
    // The fuzzer's name doubles as its corpus subdirectory.
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / target.fuzzer;
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // Two seeds come from every picture, so picture 0 gives seed-0 and seed-0-ice.
      for (const bool ice : {false, true}) {
        vorlay::formats::ExportOptions options;
        options.ice = ice;
        options.title = "seed";
        const std::string bytes = vorlay::formats::Export(target.format, pictures[i], options).bytes;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement; binary mode keeps bytes equal to a line feed as they are.
        std::ofstream(dir / ("seed-" + std::to_string(i) + (ice ? "-ice" : "")), std::ios::binary) << bytes;
      }
    }
  }
  return 0;
}
