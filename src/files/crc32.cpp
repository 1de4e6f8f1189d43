// libdeflate's CRC-32, which folds with the carry-less multiply where the processor has
// it (a recovery file's check costs a tenth of a table's); a build without libdeflate
// (the browser's) has tables of its own.
#include "files/crc32.h"

#ifdef VORLAY_NO_LIBDEFLATE
#include <array>
#else
#include <libdeflate.h>
#endif

namespace vorlay {

#ifdef VORLAY_NO_LIBDEFLATE

namespace {

// Slicing by eight: table k gives the CRC of a byte followed by k zero bytes. Made when
// first needed, not stored: their 8 KB hardly compress and would weigh on the browser's module.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables BuildCrcTables() noexcept {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    tables[0][n] = c;
  }
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
    }
  }
  return tables;
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes) noexcept {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) noexcept {
  static const CrcTables t = BuildCrcTables();
  std::uint32_t crc = 0xFFFFFFFFu;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t one = LittleEndian32(&bytes[i]) ^ crc;
    const std::uint32_t two = LittleEndian32(&bytes[i + 4]);
    crc = t[7][one & 0xFF] ^ t[6][(one >> 8) & 0xFF] ^ t[5][(one >> 16) & 0xFF] ^ t[4][one >> 24] ^
          t[3][two & 0xFF] ^ t[2][(two >> 8) & 0xFF] ^ t[1][(two >> 16) & 0xFF] ^ t[0][two >> 24];
  }
  for (; i < bytes.size(); ++i) crc = t[0][(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

#else

// Its first call picks the processor's best way (cpuid, then a pointer stored); that, too,
// is safe in a signal handler.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) noexcept {
  return libdeflate_crc32(0, bytes.data(), bytes.size());
}

#endif

}  // namespace vorlay
