// POSIX behind the DOS-style file services.
#include "os/dos_files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorlay::dos {

Error FromErrno(int err) {
  switch (err) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return kPathNotFound;
    case EMFILE: case ENFILE: return kNoHandles;
    case EACCES: case EPERM: case EROFS: case EISDIR: return kAccessDenied;
    case ENOSPC: case EFBIG: case EDQUOT: return kShortWrite;
    default: return kGeneralFailure;
  }
}

namespace {

// A missing directory on the path is "path not found", a missing last part "file not found".
Error MissingName(const std::string& name) {
  const auto slash = name.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return kFileNotFound;
  struct stat st {};
  const std::string dir = name.substr(0, slash);
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kPathNotFound;
  return kFileNotFound;
}

Error OpenError(const std::string& name, int err) {
  return err == ENOENT ? MissingName(name) : FromErrno(err);
}

// Puts back what a failed write covered and cuts what it added. Best effort: the failure
// is reported whatever this manages. Past a file-size limit the old bytes beyond it cannot
// be written back, but the failed write never reached them either.
void Undo(int fd, std::int64_t offset, const std::vector<std::uint8_t>& old, std::int64_t oldSize) {
  (void)!::pwrite(fd, old.data(), old.size(), static_cast<off_t>(offset));
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > oldSize) (void)!::ftruncate(fd, static_cast<off_t>(oldSize));
  ::fsync(fd);
}

}  // namespace

Result<std::int64_t> FindFileSize(const std::string& name) {
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) {
    const Error code = OpenError(name, errno);
    return {code == kFileNotFound ? kNoMoreFiles : code};
  }
  if (!S_ISREG(st.st_mode)) return {kNoMoreFiles};
  return {kOk, st.st_size};
}

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

Error File::CheckRegular() {
  struct stat st {};
  if (fstat(fd_, &st) != 0) return FromErrno(errno);
  return S_ISREG(st.st_mode) ? kOk : kAccessDenied;
}

Error File::OpenRead(const std::string& name) {
  fd_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return OpenError(name, errno);
  return CheckRegular();
}

Error File::OpenOrCreateWrite(const std::string& name) {
  fd_ = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0 && errno == ENOENT) {
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  }
  if (fd_ < 0) return OpenError(name, errno);
  return CheckRegular();
}

Error File::LockExclusive() { return ::flock(fd_, LOCK_EX) == 0 ? kOk : FromErrno(errno); }

Result<std::int64_t> File::Size() {
  struct stat st {};
  if (fstat(fd_, &st) != 0) return {FromErrno(errno)};
  return {kOk, st.st_size};
}

Result<std::size_t> File::ReadAt(std::int64_t offset, void* buffer, std::size_t bytes) {
  std::size_t got = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (got < bytes) {
    const ssize_t n = ::pread(fd_, out + got, bytes - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return {FromErrno(errno)};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return {kOk, got};
}

Error File::WriteAt(std::int64_t offset, const void* buffer, std::size_t bytes) {
  const Result<std::int64_t> size = Size();
  if (size.error != kOk) return size.error;
  // The bytes the write will cover, read first so that a failure can put them back.
  std::vector<std::uint8_t> old(static_cast<std::size_t>(
      std::clamp<std::int64_t>(size.value - offset, 0, static_cast<std::int64_t>(bytes))));
  const Result<std::size_t> kept = ReadAt(offset, old.data(), old.size());
  if (kept.error != kOk) return kept.error;
  old.resize(kept.value);
  const Error error = WriteAndSync(offset, buffer, bytes);
  if (error != kOk) Undo(fd_, offset, old, size.value);
  return error;
}

Error File::WriteAndSync(std::int64_t offset, const void* buffer, std::size_t bytes) {
  ssize_t n;
  do {
    n = ::pwrite(fd_, buffer, bytes, static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  if (n < 0) return FromErrno(errno);
  if (static_cast<std::size_t>(n) < bytes) return kShortWrite;
  if (::fsync(fd_) != 0) return FromErrno(errno);
  return kOk;
}

Error File::Close() {
  if (fd_ < 0) return kOk;
  const int result = ::close(fd_);
  fd_ = -1;
  return result == 0 ? kOk : FromErrno(errno);
}

}  // namespace vorlay::dos
