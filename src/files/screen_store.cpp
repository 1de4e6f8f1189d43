// Screen file records over the DOS-style file services. Record numbers below 1 are
// refused before any file is touched: record 0 would lie 262 MB into the file.
#include "files/screen_store.h"

#include <algorithm>
#include <array>
#include <limits.h>
#include <vector>

#include "os/dos_files.h"

namespace vorlay {

namespace {

// Names up to the platform's path length are used whole; longer ones, and names with a
// zero byte (which would name a different, shorter file), are "path not found".
bool NameUnusable(const std::string& name) {
  return name.size() >= PATH_MAX || name.find('\0') != std::string::npos;
}

std::int64_t RecordOffset(std::uint16_t n) { return std::int64_t{n - 1} * kRecordBytes; }

// Reads `count` bytes from record `first` into a scratch buffer and copies what arrived
// to the destination only when the whole read succeeded. The count is judged once the
// file is open, so a file that cannot be opened reports that whatever was asked for.
std::int16_t ReadRecords(const std::string& name, std::uint16_t first, std::uint32_t count,
                         std::uint8_t* destination) {
  if (first < 1) return dos::kSeekError;
  if (NameUnusable(name)) return dos::kPathNotFound;
  dos::File file;
  std::int16_t error = file.OpenRead(name);
  if (error != dos::kOk) return error;
  if (count > 0xFFFF) return dos::kTooManyRecords;
  std::vector<std::uint8_t> scratch(count);
  std::size_t got = 0;
  error = file.ReadAt(RecordOffset(first), scratch.data(), count, got);
  const std::int16_t closeError = file.Close();
  if (error == dos::kOk) error = closeError;
  if (error == dos::kOk) std::copy_n(scratch.begin(), got, destination);
  return error;
}

}  // namespace

void GetFileSize(const std::string& name, std::int32_t& size, std::int16_t& error) {
  size = 0;
  if (NameUnusable(name)) {
    error = dos::kPathNotFound;
    return;
  }
  std::int64_t bytes = 0;
  error = dos::FindFileSize(name, bytes);
  if (error == dos::kOk) size = static_cast<std::int32_t>(std::min<std::int64_t>(bytes, INT32_MAX));
}

void LoadScreen(const std::string& name, std::uint16_t n, ScreenImage* destination,
                std::int16_t& error) {
  error = ReadRecords(name, n, kRecordBytes, destination->bytes.data());
}

void LoadScreens(const std::string& name, std::uint16_t first, std::uint16_t last,
                 ScreenImage* destination, std::int16_t& error) {
  // The byte count is taken in 16-bit unsigned arithmetic: more than 16 records (or a
  // last below first - 1, which wraps) does not fit and nothing is read; last = first - 1
  // asks for nothing and reads nothing.
  const auto records = static_cast<std::uint16_t>(last - first + 1);
  error = ReadRecords(name, first, std::uint32_t{records} * kRecordBytes, destination->bytes.data());
}

void StoreScreen(const Video& video, const std::string& name, std::uint16_t n,
                 std::int16_t& error) {
  if (n < 1) {
    error = dos::kSeekError;
    return;
  }
  if (NameUnusable(name)) {
    error = dos::kPathNotFound;
    return;
  }
  dos::File file;
  error = file.OpenOrCreateWrite(name);
  if (error != dos::kOk) return;
  error = file.WriteAt(RecordOffset(n), video.Bytes().data(), kRecordBytes);
  const std::int16_t closeError = file.Close();
  if (error == dos::kOk) error = closeError;
}

}  // namespace vorlay
