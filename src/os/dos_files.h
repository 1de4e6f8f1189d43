// DOS-style file services over POSIX: each call reports 0 or a DOS error code.
// errno maps to DOS codes: ENOENT 2, ENOTDIR or a missing directory 3, EMFILE/ENFILE 4,
// EACCES/EPERM/EROFS 5, a directory where a file is wanted 5; anything else 31 (general
// failure). Only regular files are opened, without blocking, so a FIFO cannot hang us.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorlay::dos {

inline constexpr std::int16_t kOk = 0;
inline constexpr std::int16_t kFileNotFound = 2;
inline constexpr std::int16_t kPathNotFound = 3;
inline constexpr std::int16_t kNoHandles = 4;
inline constexpr std::int16_t kAccessDenied = 5;
inline constexpr std::int16_t kShortWrite = 6;
inline constexpr std::int16_t kTooManyRecords = 16;
inline constexpr std::int16_t kNoMoreFiles = 18;
inline constexpr std::int16_t kSeekError = 25;  // a record before the first one
inline constexpr std::int16_t kGeneralFailure = 31;

std::int16_t FromErrno(int err);

// Size of a regular file by its literal name; a missing file or a directory gives 18.
std::int16_t FindFileSize(const std::string& name, std::int64_t& size);

// An open file; closes itself if the caller returns early.
class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::int16_t OpenRead(const std::string& name);
  // Opens for writing without truncation; only a missing file is created, exclusively.
  std::int16_t OpenOrCreateWrite(const std::string& name);
  // Reads up to `bytes` at `offset`; `got` counts what arrived (short at end of file).
  std::int16_t ReadAt(std::int64_t offset, void* buffer, std::size_t bytes, std::size_t& got);
  // One positioned write then fsync; fewer bytes than asked is 6.
  std::int16_t WriteAt(std::int64_t offset, const void* buffer, std::size_t bytes);
  std::int16_t Close();

 private:
  std::int16_t CheckRegular();
  int fd_ = -1;
};

}  // namespace vorlay::dos
