// Zipped font files: FIGlet and toilet read a font packed as the first member of a zip
// archive (Debian ships most of its toilet fonts that way), so we do too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorlay::fonts {

inline bool IsZip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

// The unpacked bytes of the archive's first member (stored or deflated), at most
// `maxBytes` of them; nothing when the archive is damaged, its member fails its checksum
// or is larger, and then `error` says why.
std::optional<std::vector<std::uint8_t>> UnzipFirstMember(std::span<const std::uint8_t> bytes,
                                                          std::size_t maxBytes, std::string& error);

}  // namespace vorlay::fonts
