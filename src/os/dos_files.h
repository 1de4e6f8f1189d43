// DOS-style file services over POSIX: each call reports 0 or a DOS error code.
// errno maps to DOS codes: ENOENT 2, ENOTDIR or a missing directory 3, EMFILE/ENFILE 4,
// EACCES/EPERM/EROFS 5, a directory where a file is wanted 5; anything else 31 (general
// failure). Only regular files are opened, without blocking, so a FIFO cannot hang us.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorlay::dos {

// The codes are DOS's own numbers, which the screen file routines and their tests speak in.
enum Error : std::int16_t {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kNoHandles = 4,
  kAccessDenied = 5,
  kShortWrite = 6,
  kTooManyRecords = 16,  // the screen store's own: more records than one read may take
  kNoMoreFiles = 18,
  kSeekError = 25,  // a record before the first one, or one past a gap
  kGeneralFailure = 31,
  kFileExists = 80,  // the screen store's own: the record it was to append is there already
};

// A value, valid when error is kOk.
template <typename T>
struct Result {
  Error error = kOk;
  T value{};
};

Error FromErrno(int err);

// Size of a regular file by its literal name; a missing file or a directory gives 18.
Result<std::int64_t> FindFileSize(const std::string& name);

// An open file; closes itself if the caller returns early.
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  Error OpenRead(const std::string& name);
  // Opens for reading and writing without truncation (a failed write is undone from what
  // it covered); only a missing file is created, exclusively.
  Error OpenOrCreateWrite(const std::string& name);
  // Waits for the advisory lock (flock) that writers of the file take; closing releases it.
  // A signal ends the wait with a failure, so that a lock another program never gives up
  // cannot hold off a signal that asks the editor to stop.
  Error LockExclusive();
  Result<std::int64_t> Size();
  // Reads up to `bytes` at `offset`; the value counts what arrived (short at end of file).
  Result<std::size_t> ReadAt(std::int64_t offset, void* buffer, std::size_t bytes);
  // One positioned write then fsync; fewer bytes than asked is 6. All or nothing: a write
  // that fails puts back the bytes it covered and the file's old length.
  Error WriteAt(std::int64_t offset, const void* buffer, std::size_t bytes);
  Error Close();

 private:
  Error CheckRegular();
  Error WriteAndSync(std::int64_t offset, const void* buffer, std::size_t bytes);
  int fd_ = -1;
};

}  // namespace vorlay::dos
