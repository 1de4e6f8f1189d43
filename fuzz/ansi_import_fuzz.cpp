// Fuzzes the import of ANSI art in code page 437 (see import_checks.h).
#include <cstddef>
#include <cstdint>

#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlay::fuzz::CheckImport(vorlay::formats::Format::kAnsi, {data, size});
  return 0;
}
