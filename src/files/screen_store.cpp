// Screen file records over the DOS-style file services. Record numbers below 1 are
// refused before any file is touched: record 0 would lie 262 MB into the file.
#include "files/screen_store.h"

#include <algorithm>
#include <limits.h>
#include <vector>

namespace vorlay {

namespace {

// Names up to the platform's path length are used whole; longer ones, and names with a
// zero byte (which would name a different, shorter file), are "path not found".
bool NameUnusable(const std::string& name) {
  return name.size() >= PATH_MAX || name.find('\0') != std::string::npos;
}

std::int64_t RecordOffset(std::uint16_t n) { return std::int64_t{n - 1} * kRecordBytes; }

// Reads `records` records from record `first` on into a scratch buffer and copies what
// arrived into the images only when the whole read succeeded. The count is judged once
// the file is open, so a file that cannot be opened reports that whatever was asked for.
dos::Error ReadRecords(const std::string& name, std::uint16_t first, std::uint32_t records,
                       std::span<ScreenImage> destination) {
  if (first < 1) return dos::kSeekError;
  if (NameUnusable(name)) return dos::kPathNotFound;
  dos::File file;
  const dos::Error openError = file.OpenRead(name);
  if (openError != dos::kOk) return openError;
  const std::uint32_t bytes = records * kRecordBytes;
  if (bytes > 0xFFFF || records > destination.size()) return dos::kTooManyRecords;
  std::vector<std::uint8_t> scratch(bytes);
  const dos::Result<std::size_t> read = file.ReadAt(RecordOffset(first), scratch.data(), bytes);
  const dos::Error closeError = file.Close();
  if (read.error != dos::kOk) return read.error;
  if (closeError != dos::kOk) return closeError;
  // Each image takes its own record's bytes, so a short read stops inside one image.
  for (std::size_t done = 0; done < read.value; done += kRecordBytes) {
    const std::size_t length = std::min<std::size_t>(kRecordBytes, read.value - done);
    std::copy_n(scratch.begin() + static_cast<std::ptrdiff_t>(done), length,
                destination[done / kRecordBytes].bytes.begin());
  }
  return dos::kOk;
}

// The record count is judged again under the lock, where no other store can change it.
dos::Error WriteLocked(dos::File& file, std::uint16_t first, RecordFit checked,
                       std::span<const std::uint8_t> records) {
  const dos::Error lockError = file.LockExclusive();
  if (lockError != dos::kOk) return lockError;
  const dos::Result<std::int64_t> size = file.Size();
  if (size.error != dos::kOk) return size.error;
  const std::int64_t count = size.value / kRecordBytes;
  if (first > count + 1) return dos::kSeekError;
  if (checked == RecordFit::kAppends && first <= count) return dos::kFileExists;
  return file.WriteAt(RecordOffset(first), records.data(), records.size());
}

}  // namespace

dos::Result<std::int32_t> GetFileSize(const std::string& name) {
  if (NameUnusable(name)) return {dos::kPathNotFound};
  const dos::Result<std::int64_t> found = dos::FindFileSize(name);
  if (found.error != dos::kOk) return {found.error};
  return {dos::kOk, static_cast<std::int32_t>(std::min<std::int64_t>(found.value, INT32_MAX))};
}

dos::Error LoadScreen(const std::string& name, std::uint16_t n, ScreenImage& destination) {
  return ReadRecords(name, n, 1, std::span(&destination, 1));
}

dos::Error LoadScreens(const std::string& name, std::uint16_t first, std::uint16_t last,
                       std::span<ScreenImage> destination) {
  // The count is taken in 16-bit unsigned arithmetic: more than 16 records (or a last
  // below first - 1, which wraps) does not fit and nothing is read; last = first - 1 asks
  // for nothing and reads nothing.
  const auto records = static_cast<std::uint16_t>(last - first + 1);
  return ReadRecords(name, first, records, destination);
}

dos::Error StoreScreen(const Video& video, const std::string& name, std::uint16_t n, RecordFit checked) {
  return StoreRecords(name, n, video.Bytes(), checked);
}

dos::Error StoreRecords(const std::string& name, std::uint16_t first, std::span<const std::uint8_t> records,
                        RecordFit checked) {
  if (first < 1) return dos::kSeekError;
  if (NameUnusable(name)) return dos::kPathNotFound;
  dos::File file;
  const dos::Error openError = file.OpenOrCreateWrite(name);
  if (openError != dos::kOk) return openError;
  const dos::Error writeError = WriteLocked(file, first, checked, records);
  const dos::Error closeError = file.Close();
  return writeError != dos::kOk ? writeError : closeError;
}

RecordCheck CheckRecordNumber(const std::string& name, std::int16_t n, RecordUse use) {
  if (n < 1) return {RecordFit::kBeforeFirst, 0};
  const dos::Result<std::int32_t> size = GetFileSize(name);
  const bool judged =
      size.error == dos::kOk || (use == RecordUse::kStore && size.error == dos::kNoMoreFiles);
  const std::int32_t count = size.value / kRecordBytes;
  const bool store = use == RecordUse::kStore;
  if (judged && n > count + (store ? 1 : 0)) return {RecordFit::kPastEnd, count};
  return {judged && store && n == count + 1 ? RecordFit::kAppends : RecordFit::kFits, count};
}

}  // namespace vorlay
