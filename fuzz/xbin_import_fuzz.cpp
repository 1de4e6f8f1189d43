// Fuzzes the import of XBin, raw or compressed, with palette and font blocks (see import_checks.h).
#include <cstddef>
#include <cstdint>

#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlay::fuzz::CheckImport(vorlay::formats::Format::kXBin, {data, size});
  return 0;
}
