// flock(2) on a file of its own, opened close-on-exec so a program the editor runs does
// not keep it.
#include "os/process_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <utility>

namespace vorlay {

int ProcessId() { return static_cast<int>(getpid()); }

std::string UniqueProcessName() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(ProcessId()) + "-" +
         std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::optional<ProcessLock> ProcessLock::Take(const std::string& path) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return std::nullopt;
  // LOCK_NB fails at once when the lock is held elsewhere, instead of waiting for its holder.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return std::nullopt;
  }
  return ProcessLock(path, fd);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock
// that has moved here.
ProcessLock::ProcessLock(ProcessLock&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

ProcessLock& ProcessLock::operator=(ProcessLock&& other) noexcept {
  if (this != &other) {
    // Lets go of the lock held until now; its file stays.
    if (fd_ >= 0) close(fd_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ProcessLock::~ProcessLock() {
  if (fd_ >= 0) close(fd_);
}

void ProcessLock::RemoveAndRelease() {
  if (fd_ < 0) return;
  // Removed while still locked: after the close, the name could belong to a file that another
  // process had just locked.
  std::remove(path_.c_str());
  close(fd_);
  fd_ = -1;
}

}  // namespace vorlay
