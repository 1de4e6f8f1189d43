// The recovery file's bytes, checked field by field on the way back.
#include "files/recovery_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "files/crc32.h"

namespace vorlay {

namespace {

// Turns a recovery record into a file's bytes and back. EncodeRecoveryInto writes the header, the
// chosen rows and the name, SealRecovery then closes the bytes with their check, and
// EncodeRecovery does both on a fresh buffer. DecodeRecovery tests signature, format, length and
// check in that order before it fills a record, tests the cursor last, and returns a reason at the
// first failure.
constexpr char kMagic[8] = {'V', 'O', 'R', 'L', 'A', 'Y', 'R', 'C'};

// Lowest byte first, whatever the machine's own order: a length of 4038 (0FC6h) in four bytes
// becomes C6 0F 00 00. Higher bits that do not fit are dropped.
void Put(std::span<std::uint8_t> out, std::size_t at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t Get(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

RecoveryDecoded Problem(std::string text) { return {std::nullopt, std::move(text)}; }

}  // namespace

std::vector<std::uint8_t> EncodeRecovery(const RecoveryRecord& record) {
  std::vector<std::uint8_t> out(kMaxRecoveryBytes);
  // A fresh buffer has no earlier cells to build on, so all rows are asked for. It is cut to
  // length before sealing, since the check goes into the last four bytes.
  out.resize(EncodeRecoveryInto(record, kAllCellRows, out));
  SealRecovery(out);
  return out;
}

std::size_t EncodeRecoveryInto(const RecoveryRecord& record, const CellRows& rows, std::span<std::uint8_t> out) {
  const std::size_t nameLength = std::min(record.fileName.size(), kMaxRecoveryName);
  // The length follows the name: 11 bytes of name give 34 + 4000 + 11 + 4 = 4049. Whatever an
  // earlier, longer name left beyond that is not part of the file.
  const std::size_t total = kRecoveryHeaderBytes + kScreenBytes + nameLength + 4;
  std::copy_n(kMagic, sizeof kMagic, out.begin());
  Put(out, 8, kRecoveryFormat, 2);
  Put(out, 10, total, 4);
  Put(out, 14, static_cast<std::uint16_t>(record.cursorX), 2);
  Put(out, 16, static_cast<std::uint16_t>(record.cursorY), 2);
  Put(out, 18, static_cast<std::uint16_t>(record.screenNumber), 2);
  Put(out, 20, nameLength, 2);
  Put(out, 22, static_cast<std::uint64_t>(record.keptAt), 8);
  Put(out, 30, static_cast<std::uint32_t>(record.processId), 4);
  constexpr std::size_t kRowBytes = kScreenColumns * 2;
  for (unsigned long left = rows.to_ulong(); left != 0; left &= left - 1) {
    const auto at = static_cast<std::size_t>(std::countr_zero(left)) * kRowBytes;
    std::copy_n(record.cells.begin() + static_cast<std::ptrdiff_t>(at), kRowBytes, out.begin() + static_cast<std::ptrdiff_t>(kRecoveryHeaderBytes + at));
  }
  std::copy_n(record.fileName.begin(), nameLength, out.begin() + kRecoveryHeaderBytes + kScreenBytes);
  return total;
}

void SealRecovery(std::span<std::uint8_t> bytes) noexcept {
  // The span must be exactly the encoded length; with fewer than four bytes this subtraction would
  // wrap.
  const std::size_t body = bytes.size() - 4;
  const std::uint32_t crc = Crc32(bytes.first(body));
  for (std::size_t i = 0; i < 4; ++i) bytes[body + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

RecoveryDecoded DecodeRecovery(std::span<const std::uint8_t> bytes) {
  // Fourteen bytes reach to the end of the length field, which is all that is read before the size
  // itself is checked.
  if (bytes.size() < 14 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return Problem("it is not a recovery file");
  }
  const auto format = static_cast<std::uint16_t>(Get(bytes, 8, 2));
  // The format is judged before length and check, since a newer one may lay out the rest
  // differently.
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
  // From here the size equals total. A total too small for a header gets a name length of 0, so
  // the sum is 4038 and cannot match, and the check is never reached with a total below 4, where
  // total - 4 would wrap.
  const std::uint64_t nameLength = total < kRecoveryHeaderBytes ? 0 : Get(bytes, 20, 2);
  if (total != kRecoveryHeaderBytes + kScreenBytes + nameLength + 4 ||
      Crc32(bytes.first(static_cast<std::size_t>(total - 4))) != Get(bytes, static_cast<std::size_t>(total - 4), 4)) {
    return Problem("it is damaged (its contents do not match their check)");
  }
  RecoveryRecord record;
  // Read back unsigned, so a cursor stored as -1 returns as 65535 and fails the range test below.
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
