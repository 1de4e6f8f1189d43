// The screen file: a plain sequence of 4000-byte records, record n at (n-1)*4000, each
// a verbatim copy of the screen's cells. Every call opens, works and closes and gives its
// DOS-style result: 0 success, 6 short write, 16 too many records in one read, 18 no such
// file (GetFileSize), 80 a record to append that another program wrote first, any other
// positive value a DOS error code.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "cells/video.h"
#include "os/dos_files.h"
#include "screen/screen_image.h"

namespace vorlay {

inline constexpr std::int32_t kRecordBytes = kScreenBytes;
inline constexpr int kMaxRecordsPerRead = 16;

// The size in bytes (0 on failure), at most 2^31 - 1.
dos::Result<std::int32_t> GetFileSize(const std::string& name);
// A read that ends early at the end of the file is a success; the destination keeps its
// bytes wherever nothing was read, and is left wholly untouched on any failure.
dos::Error LoadScreen(const std::string& name, std::uint16_t n, ScreenImage& destination);
// Records first..last into the images of `destination` in order, one record each; more
// records than there are images is too many for one read.
dos::Error LoadScreens(const std::string& name, std::uint16_t first, std::uint16_t last,
                       std::span<ScreenImage> destination);
// How a record number stands against a file: a store may overwrite any record or append
// one (a missing file has none); a load may name only a record the file has, and leaves a
// missing file to the load to report. A number further out would leave a gap of records
// nobody wrote, and one below 1 names no record at all. A file the size query cannot judge
// is left to the store or load to report.
enum class RecordUse { kStore, kLoad };
enum class RecordFit { kFits, kAppends, kBeforeFirst, kPastEnd };
struct RecordCheck {
  RecordFit fit;
  std::int32_t count;  // records in the file, for the message that refuses n
};
RecordCheck CheckRecordNumber(const std::string& name, std::int16_t n, RecordUse use);

// Writes the 4000 bytes the display shows as record n, under the file's lock, and never
// shortens the file; a store that fails leaves the file as it was. `checked` is what
// CheckRecordNumber found before: another program may have changed the file since, so
// under the lock an append whose record is there now is refused with 80 (kFileExists)
// rather than written over, and a record past a gap with 25.
dos::Error StoreScreen(const Video& video, const std::string& name, std::uint16_t n, RecordFit checked);
// Writes `records` (whole records, back to back) from record `first` on in one positioned
// write, as StoreScreen writes one: an import that fills several records at once.
dos::Error StoreRecords(const std::string& name, std::uint16_t first, std::span<const std::uint8_t> records,
                        RecordFit checked);

}  // namespace vorlay
