// A lock file held (flock) for as long as its holder runs, so that another process can
// tell whether that holder still runs: the lock ends with the process, kill -9 included.
#pragma once

#include <optional>
#include <string>

namespace vorlay {

// This process's id, and a name that no other process makes, now or after ids have come
// round again: the id with the time.
int ProcessId();
std::string UniqueProcessName();

class ProcessLock {
 public:
  // Takes the lock at `path`, making the file when there is none; nothing when another
  // process holds it or the file cannot be made.
  static std::optional<ProcessLock> Take(const std::string& path);
  ProcessLock(ProcessLock&& other) noexcept;
  ProcessLock& operator=(ProcessLock&& other) noexcept;
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;
  // Lets go of the lock; the file stays.
  ~ProcessLock();

  // Removes the file, then lets go of the lock.
  void RemoveAndRelease();

 private:
  ProcessLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_ = -1;
};

}  // namespace vorlay
