// Recovery file contents: what goes in comes back, and every way a file can be unusable
// gives its own clear reason instead of a screen.
#include "files/recovery_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlay::test {
namespace {

// A sample record is encoded to bytes and decoded again, and either the fields must match or the
// decoder must give the expected reason. Sample fills the fields with distinctive values so that a
// lost or swapped field shows; the cells count up in sevens, so any 256 in a row hold every byte
// value once. The checksum is compared with a separate, slower calculation, so that an error
// shared by encoder and decoder cannot hide.
RecoveryRecord Sample(std::string fileName) {
  RecoveryRecord record;
  for (int i = 0; i < kScreenBytes; ++i) record.cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
  record.cursorX = 80;
  record.cursorY = 26;
  record.fileName = std::move(fileName);
  record.screenNumber = 32767;
  record.keptAt = 1'700'000'000;
  record.processId = 4242;
  return record;
}

TEST(RecoveryRecord, ComesBackAsItWent) {
  for (const std::string& name : {std::string(), std::string("bbs.scr"), std::string(4096, 'n')}) {
    const RecoveryRecord in = Sample(name);
    const std::vector<std::uint8_t> bytes = EncodeRecovery(in);
    // Header, 4000 cell bytes, the name and a four-byte check. For bbs.scr that makes the 4045
    // bytes which the messages further down quote.
    EXPECT_EQ(bytes.size(), kRecoveryHeaderBytes + 4000 + name.size() + 4);
    const RecoveryDecoded out = DecodeRecovery(bytes);
    // The lines below dereference out.record, so a refused file has to stop the test here.
    ASSERT_TRUE(out.record.has_value()) << out.problem;
    EXPECT_TRUE(out.record->cells == in.cells);
    EXPECT_EQ(out.record->fileName, name);
    EXPECT_EQ(std::make_pair(out.record->cursorX, out.record->cursorY), std::make_pair(80, 26));
    EXPECT_EQ(out.record->screenNumber, 32767);
    EXPECT_EQ(out.record->keptAt, 1'700'000'000);
    EXPECT_EQ(out.record->processId, 4242);
  }
}

// CRC-32 as zlib has it, a bit at a time.
std::uint32_t BitwiseCrc32(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
    // applied only when a one is shifted out, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The checksum is the CRC-32 of everything before it, whatever the length (names of every
// length make the bytes after the last whole eight differ).
TEST(RecoveryRecord, EndsInTheCrc32OfWhatComesBefore) {
  // CBF43926h is the published CRC-32 of these nine digits; the array has no terminating zero, so
  // sizeof counts just them.
  const std::uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  ASSERT_EQ(BitwiseCrc32(check, sizeof check), 0xCBF43926u) << "the reference itself";
  for (std::size_t length = 0; length < 9; ++length) {
    const std::vector<std::uint8_t> bytes = EncodeRecovery(Sample(std::string(length, 'n')));
    const std::size_t body = bytes.size() - 4;
    const std::uint32_t expected = BitwiseCrc32(bytes.data(), body);
    // The check is stored lowest byte first. The top byte is widened before its shift because it
    // would otherwise be shifted as a signed int.
    const std::uint32_t stored = bytes[body] | bytes[body + 1] << 8 | bytes[body + 2] << 16 |
                                 static_cast<std::uint32_t>(bytes[body + 3]) << 24;
    EXPECT_EQ(stored, expected) << "a name of " << length;
  }
}

TEST(RecoveryRecord, AnUnusableFileSaysWhy) {
  const std::vector<std::uint8_t> good = EncodeRecovery(Sample("bbs.scr"));
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    std::string problem;
  };
  auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  RecoveryRecord offScreen = Sample("");
  offScreen.cursorX = 0;
  // The order of the decoder's checks shows here: the changed format byte and the added byte also
  // break the checksum, yet the format and the size are what is reported. The off-screen record is
  // encoded whole with a valid check, so only the cursor test can refuse it.
  const Case cases[] = {
      {"empty", {}, "it is not a recovery file"},
      {"another kind of file", std::vector<std::uint8_t>(4100, 'x'), "it is not a recovery file"},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 100), "it is cut short (3945 of 4045 bytes)"},
      {"longer", [&] { auto b = good; b.push_back(0); return b; }(), "it is of another size (4046 bytes, not 4045)"},
      {"from a newer version", changed(8, 2), "it was written by a newer Vorlay (format 2)"},
      {"a cell changed", changed(kRecoveryHeaderBytes + 10, 0xAA), "it is damaged (its contents do not match their check)"},
      {"its length field changed to fit", changed(20, 3), "it is damaged (its contents do not match their check)"},
      {"a cursor off the screen", EncodeRecovery(offScreen), "its cursor (0,26) lies off the screen"},
  };
  for (const Case& c : cases) {
    const RecoveryDecoded out = DecodeRecovery(c.bytes);
    EXPECT_FALSE(out.record.has_value()) << c.label;
    EXPECT_EQ(out.problem, c.problem) << c.label;
  }
}

}  // namespace
}  // namespace vorlay::test
