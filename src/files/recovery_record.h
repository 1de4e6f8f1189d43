// What a recovery file holds: the unsaved screen's 4000 bytes, its cursor, where it came
// from (a screen file and record, or untitled), when it was kept and by which process.
// The layout, little-endian: "VORLAYRC", format (2 bytes), the file's whole length (4),
// cursor column and row (2 each), record number (2), name length (2), time kept in
// milliseconds since 1970 (8), process id (4), the 4000 cell bytes, the name, and a CRC-32
// of everything before it (4).
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cells/video.h"

namespace vorlay {

struct RecoveryRecord {
  CellBytes cells{};
  int cursorX = 1;
  int cursorY = 1;
  std::string fileName;  // empty: an untitled screen
  std::int16_t screenNumber = 1;
  std::int64_t keptAt = 0;  // milliseconds since 1970: two editors' copies sort apart
  std::int32_t processId = 0;
};

inline constexpr std::uint16_t kRecoveryFormat = 1;
inline constexpr std::size_t kRecoveryHeaderBytes = 34;
inline constexpr std::size_t kMaxRecoveryName = 4096;
inline constexpr std::size_t kMaxRecoveryBytes = kRecoveryHeaderBytes + kScreenBytes + kMaxRecoveryName + 4;

// A name longer than kMaxRecoveryName is cut there (no screen file has one so long).
std::vector<std::uint8_t> EncodeRecovery(const RecoveryRecord& record);

// Rows of the cells, bit y-1 for row y.
using CellRows = std::bitset<kScreenRows>;
inline constexpr CellRows kAllCellRows{(1ULL << kScreenRows) - 1};

// The same into `out` (room for kMaxRecoveryBytes) over an earlier encoding: of the cells
// only `rows` are written, the others are taken to be there already, and the check is
// left to SealRecovery. Returns the length of the whole file.
std::size_t EncodeRecoveryInto(const RecoveryRecord& record, const CellRows& rows, std::span<std::uint8_t> out);
// Puts the check over the bytes before the last four into those four; async-signal-safe,
// so that a copy kept current at every key is checked only when it is written.
void SealRecovery(std::span<std::uint8_t> bytes) noexcept;

// The record, or why the bytes are none: a clear line for the user.
struct RecoveryDecoded {
  std::optional<RecoveryRecord> record;
  std::string problem;
};
RecoveryDecoded DecodeRecovery(std::span<const std::uint8_t> bytes);

}  // namespace vorlay
