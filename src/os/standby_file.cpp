// Write beside, fsync, rename over, fsync the directory.
#include "os/standby_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace vorlay {

namespace {

// 0, or the errno of the step that failed. Only async-signal-safe calls, on paths made in
// advance; ReplaceFile (os/replace_file.h) makes its temporary's name as it goes, which a
// signal handler may not.
int WriteBesideAndRename(const char* path, const char* temp, const char* directory, const std::uint8_t* bytes,
                std::size_t size) noexcept {
  const int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return errno;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      close(fd);
      unlink(temp);
      return error;
    }
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    const int error = errno;
    unlink(temp);
    return error;
  }
  if (rename(temp, path) != 0) return errno;
  // The rename itself reaches the disk with the directory.
  const int dir = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return 0;
}

}  // namespace

StandbyFile::StandbyFile(const std::string& path, std::size_t capacity, Seal seal)
    : path_(path),
      temp_(path + ".tmp"),
      signalTemp_(path + ".sig"),
      directory_(path.find('/') == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(path.rfind('/'), 1))),
      seal_(seal) {
  for (Buffer& buffer : buffers_) buffer.bytes.resize(capacity);
}

const StandbyFile::Buffer* StandbyFile::Sealed() noexcept {
  const int armed = armed_.load();
  if (armed < 0) return nullptr;
  Buffer& buffer = buffers_[armed];
  if (seal_ != nullptr) seal_(std::span(buffer.bytes.data(), buffer.size));
  return &buffer;
}

dos::Error StandbyFile::Write() {
  const Buffer* buffer = Sealed();
  if (buffer == nullptr) return dos::kOk;
  const int error = WriteBesideAndRename(path_.c_str(), temp_.c_str(), directory_.c_str(), buffer->bytes.data(), buffer->size);
  return error == 0 ? dos::kOk : dos::FromErrno(error);
}

void StandbyFile::WriteFromSignal() noexcept {
  const int savedErrno = errno;
  if (const Buffer* buffer = Sealed()) {
    WriteBesideAndRename(path_.c_str(), signalTemp_.c_str(), directory_.c_str(), buffer->bytes.data(), buffer->size);
  }
  errno = savedErrno;
}

void StandbyFile::Remove() { std::remove(path_.c_str()); }

}  // namespace vorlay
