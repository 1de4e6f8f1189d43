// Our files through an independent renderer, Debian's ansilove: the ANSI and the XBin of a
// screen must draw exactly as its BIN does (what we write renders as the same cells
// everywhere), and our own PNG must match its drawing of block graphics, whose shapes every
// VGA font shares. Without iCE colours ansilove draws attribute bit 7 differently in each
// format (its BIN shows background 8 bright, its XBin every bright background), so blinking
// cells are compared only where it is consistent: in iCE colours, and as ANSI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "formats/ansi_export.h"
#include "formats/bin.h"
#include "formats/png_export.h"
#include "formats/png_reader.h"
#include "formats/xbin.h"
#include "support/sample_screens.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

using formats::Record;

class Ansilove {
 public:
  RgbImage Render(const std::string& name, const std::string& bytes, const std::string& options = "") {
    dir_.Write(name, bytes);
    const std::string command = std::string(VORLAY_ANSILOVE) + " -q " + options + " -o " + dir_.Path("out.png") +
                                " " + dir_.Path(name) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
      ADD_FAILURE() << "ansilove failed: " << command;
      return {};
    }
    return DecodePng(dir_.Read("out.png"));
  }

 private:
  TempDir dir_;
};

// The record as ANSI carries it (the eight codes as their look-alikes), and without blink
// unless in iCE colours.
Record Comparable(Record record, bool ice) {
  for (std::size_t i = 0; i < record.size(); i += 2) {
    record[i] = formats::AnsiWrittenCode(record[i]);
    if (!ice) record[i + 1] &= 0x7F;
  }
  return record;
}

void ExpectSamePicture(const RgbImage& got, const RgbImage& want, const std::string& what) {
  ASSERT_EQ(got.width, want.width) << what;
  ASSERT_EQ(got.height, want.height) << what;
  for (unsigned y = 0; y < want.height; ++y) {
    for (unsigned x = 0; x < want.width; ++x) {
      if (!(got.At(x, y) == want.At(x, y))) {
        const formats::Rgb g = got.At(x, y), w = want.At(x, y);
        ADD_FAILURE() << what << ": pixels differ first at " << x << "," << y << " (cell " << x / 8 + 1 << ","
                      << y / 16 + 1 << "): " << int(g.r) << "/" << int(g.g) << "/" << int(g.b) << " where "
                      << int(w.r) << "/" << int(w.g) << "/" << int(w.b) << " was drawn";
        return;
      }
    }
  }
}

TEST(Ansilove, AnsiAndXBinDrawAsTheBinDoes) {
  Ansilove ansilove;
  for (const bool ice : {false, true}) {
    formats::ExportOptions options;
    options.ice = ice;
    const std::string flags = ice ? "-i" : "";
    for (const SampleScreen& screen : SampleScreens()) {
      const Record record = Comparable(screen.record, ice);
      const RgbImage bin = ansilove.Render("screen.bin", formats::ExportBin({&record, 1}, options), "-c 80 " + flags);
      ASSERT_EQ(bin.height, 400u) << screen.name;
      const std::string what = screen.name + (ice ? ", iCE" : "");
      ExpectSamePicture(ansilove.Render("screen.ans", formats::ExportAnsi({&record, 1}, options), flags), bin,
                        "ANSI, " + what);
      ExpectSamePicture(ansilove.Render("screen.xb", formats::ExportXBin({&record, 1}, options), flags), bin,
                        "XBin, " + what);
    }
  }
}

TEST(Ansilove, OurPngDrawsBlockGraphicsAsItDoes) {
  Record record;
  const std::uint8_t blocks[] = {0xDB, 0xDC, 0xDF, 0xDD, 0xDE, 0x20};
  for (int cell = 0; cell < 2000; ++cell) {
    record[cell * 2] = blocks[cell % 6];
    record[cell * 2 + 1] = static_cast<std::uint8_t>(cell * 5 / 3);
  }
  Ansilove ansilove;
  for (const bool ice : {false, true}) {
    formats::ExportOptions options;
    options.ice = ice;
    const RgbImage theirs = ice ? ansilove.Render("blocks.bin", formats::ExportBin({&record, 1}, options), "-c 80 -i")
                                : ansilove.Render("blocks.ans", formats::ExportAnsi({&record, 1}, options));
    ExpectSamePicture(DecodePng(formats::ExportPng({&record, 1}, options)), theirs, ice ? "iCE" : "blink");
  }
}

}  // namespace
}  // namespace vorlay::test
