// Fuzzes the import of UTF-8 terminal ANSI (see import_checks.h).
#include <cstddef>
#include <cstdint>

#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlay::fuzz::CheckImport(vorlay::formats::Format::kTerminalAnsi, {data, size});
  return 0;
}
