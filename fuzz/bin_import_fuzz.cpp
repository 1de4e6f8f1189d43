// Fuzzes the import of BIN, with or without SAUCE (see import_checks.h).
#include <cstddef>
#include <cstdint>

#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlay::fuzz::CheckImport(vorlay::formats::Format::kBin, {data, size});
  return 0;
}
