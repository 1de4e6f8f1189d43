// The recovery file's bytes, checked field by field on the way back.
#include "files/recovery_record.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vorlay {

namespace {

constexpr char kMagic[8] = {'V', 'O', 'R', 'L', 'A', 'Y', 'R', 'C'};

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t Get(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// CRC-32 as zlib and PNG have it (reflected, polynomial EDB88320h), of our own: a build
// without zlib (the browser's) has it too. The record is taken at every key, so it goes
// eight bytes a step (slicing by eight): table k gives the CRC of a byte followed by k zero
// bytes. The tables are made when first needed, not stored: their 8 KB hardly compress,
// and would be an eighth of the browser's module.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables BuildCrcTables() {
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

const CrcTables& Tables() {
  static const CrcTables tables = BuildCrcTables();
  return tables;
}

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
  const CrcTables& t = Tables();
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

RecoveryDecoded Problem(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

std::vector<std::uint8_t> EncodeRecovery(const RecoveryRecord& record) {
  const std::size_t nameLength = std::min(record.fileName.size(), kMaxRecoveryName);
  const std::size_t total = kRecoveryHeaderBytes + kScreenBytes + nameLength + 4;
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
  out.reserve(total);
  Put(out, kRecoveryFormat, 2);
  Put(out, total, 4);
  Put(out, static_cast<std::uint16_t>(record.cursorX), 2);
  Put(out, static_cast<std::uint16_t>(record.cursorY), 2);
  Put(out, static_cast<std::uint16_t>(record.screenNumber), 2);
  Put(out, nameLength, 2);
  Put(out, static_cast<std::uint64_t>(record.keptAt), 8);
  Put(out, static_cast<std::uint32_t>(record.processId), 4);
  out.insert(out.end(), record.cells.begin(), record.cells.end());
  out.insert(out.end(), record.fileName.begin(), record.fileName.begin() + static_cast<std::ptrdiff_t>(nameLength));
  Put(out, Crc(out), 4);
  return out;
}

RecoveryDecoded DecodeRecovery(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 14 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return Problem("it is not a recovery file");
  }
  const auto format = static_cast<std::uint16_t>(Get(bytes, 8, 2));
  if (format > kRecoveryFormat) {
    return Problem("it was written by a newer Vorlay (format " + std::to_string(format) + ")");
  }
  if (format < kRecoveryFormat) return Problem("its format " + std::to_string(format) + " is unknown");
  const std::uint64_t total = Get(bytes, 10, 4);
  if (bytes.size() < total) {
    return Problem("it is cut short (" + std::to_string(bytes.size()) + " of " + std::to_string(total) + " bytes)");
  }
  if (bytes.size() > total) {
    return Problem("it is of another size (" + std::to_string(bytes.size()) + " bytes, not " + std::to_string(total) +
                   ")");
  }
  const std::uint64_t nameLength = total < kRecoveryHeaderBytes ? 0 : Get(bytes, 20, 2);
  if (total != kRecoveryHeaderBytes + kScreenBytes + nameLength + 4 ||
      Crc(bytes.first(static_cast<std::size_t>(total - 4))) != Get(bytes, static_cast<std::size_t>(total - 4), 4)) {
    return Problem("it is damaged (its contents do not match their check)");
  }
  RecoveryRecord record;
  record.cursorX = static_cast<int>(Get(bytes, 14, 2));
  record.cursorY = static_cast<int>(Get(bytes, 16, 2));
  record.screenNumber = static_cast<std::int16_t>(Get(bytes, 18, 2));
  record.keptAt = static_cast<std::int64_t>(Get(bytes, 22, 8));
  record.processId = static_cast<std::int32_t>(Get(bytes, 30, 4));
  std::copy_n(bytes.begin() + kRecoveryHeaderBytes, kScreenBytes, record.cells.begin());
  const auto name = bytes.subspan(kRecoveryHeaderBytes + kScreenBytes, static_cast<std::size_t>(nameLength));
  record.fileName.assign(name.begin(), name.end());
  // Row 26 is the place after the last cell, where the cursor may stand.
  if (record.cursorX < 1 || record.cursorX > kScreenColumns || record.cursorY < 1 ||
      record.cursorY > kScreenRows + 1) {
    return Problem("its cursor (" + std::to_string(record.cursorX) + "," + std::to_string(record.cursorY) +
                   ") lies off the screen");
  }
  return {std::move(record), ""};
}

}  // namespace vorlay
