// A whole input read into memory with a bound, for the importers: a named regular file or
// standard input. An input past the bound is refused, read no further than one byte beyond
// it, so a huge or endless input costs no more than the bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorlay {

struct InputBytes {
  std::vector<std::uint8_t> bytes;
  std::string error;  // why nothing was read, as the system says it; empty on success
  bool tooLarge = false;

  bool ok() const { return error.empty() && !tooLarge; }
};

// Only a regular file is read: a directory, FIFO or device is refused unopened or unread.
InputBytes ReadInputFile(const std::string& path, std::size_t limit);
InputBytes ReadStandardInput(std::size_t limit);

}  // namespace vorlay
