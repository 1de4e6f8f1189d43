// Writes what the page's tests compare the canvas with, natively, since the browser build
// has no PNG encoder: a busy screen file (every code of the 256, every attribute, blinking
// ones among them) and its PNG exports with 8 and 9 pixel columns.
//   vorlay_page_fixture DIR   ->  DIR/busy.scr, DIR/busy-8.png, DIR/busy-9.png
#include <cstdio>
#include <fstream>
#include <string>

#include "formats/formats.h"

namespace {

vorlay::formats::Record BusyRecord() {
  vorlay::formats::Record record{};
  for (std::size_t cell = 0; cell < record.size() / 2; ++cell) {
    record[cell * 2] = static_cast<std::uint8_t>(cell % 256);
    record[cell * 2 + 1] = static_cast<std::uint8_t>((cell * 7 + cell / 80 * 11) % 256);
  }
  return record;
}

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vorlay::formats;
  if (argc != 2) {
    std::fputs("usage: vorlay_page_fixture DIR\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  const Record busy = BusyRecord();
  bool written = Write(dir + "/busy.scr", std::string(busy.begin(), busy.end()));
  for (const bool nine : {false, true}) {
    ExportOptions options;
    options.ninePixel = nine;
    const ExportResult png = Export(Format::kPng, {&busy, 1}, options);
    written = written && png.error.empty() && Write(dir + (nine ? "/busy-9.png" : "/busy-8.png"), png.bytes);
  }
  if (!written) std::fprintf(stderr, "vorlay_page_fixture: cannot write the fixtures into %s\n", dir.c_str());
  return written ? 0 : 1;
}
