// Writes what the page's tests compare the canvas with, natively, since the browser build
// has no PNG encoder: a busy screen file (the sample screen of every code and attribute
// mixed, blinking ones among them) and its PNG exports with 8 and 9 pixel columns.
//   vorlay_page_fixture DIR   ->  DIR/busy.scr, DIR/busy-8.png, DIR/busy-9.png
#include <cstdio>
#include <fstream>
#include <string>

#include "formats/formats.h"
#include "support/sample_screens.h"

namespace {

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
  const Record busy = vorlay::test::SampleRecord("codes and attributes mixed");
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
