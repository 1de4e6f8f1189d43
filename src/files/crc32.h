// CRC-32 as zlib and PNG have it (reflected, polynomial EDB88320h). Computation on the
// bytes alone, with no allocation, lock or system call: a signal handler may call it.
#pragma once

#include <cstdint>
#include <span>

namespace vorlay {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) noexcept;

}  // namespace vorlay
