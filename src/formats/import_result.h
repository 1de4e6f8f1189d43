// What an import gives: the screens it read, or why it read none, and remarks on what the
// input held that a record cannot keep.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/record.h"

namespace vorlay::formats {

// The bound on what any import produces, whatever its input claims: 1000 screens (4 MB).
inline constexpr std::size_t kMaxImportRecords = 1000;
inline constexpr int kMaxImportRows = static_cast<int>(kMaxImportRecords) * kRows;

struct ImportResult {
  std::vector<Record> records;     // one or more screens; empty when `error` is set
  std::string error;               // what is wrong with the input, for "FILE: <error>"
  std::vector<std::string> notes;  // what was read but not kept, e.g. a palette of its own
  // What the input says attribute bit 7 is (SAUCE's flag, XBin's): a bright background
  // (iCE colours) or blink; none where it says nothing.
  std::optional<bool> ice;

  bool ok() const { return error.empty(); }
};

ImportResult ImportError(std::string message);

}  // namespace vorlay::formats
