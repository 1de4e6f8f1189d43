// A file kept ready to be written whole at any moment, by the program or from a signal
// handler: its bytes wait in one of two buffers (the other is brought up to date
// meanwhile, then takes over), and every path is made in advance. A write goes beside
// the file and is renamed over it, so a crash part way leaves the previous copy whole.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "os/dos_files.h"

namespace vorlay {

class StandbyFile {
 public:
  // Completes the armed bytes right before each write (a check over them, say). It runs
  // in a signal handler too, so it may do nothing that is not async-signal-safe.
  using Seal = void (*)(std::span<std::uint8_t> bytes) noexcept;

  // `path` is the file; its temporary siblings are path.tmp and, for signals, path.sig.
  StandbyFile(const std::string& path, std::size_t capacity, Seal seal = nullptr);
  StandbyFile(const StandbyFile&) = delete;
  StandbyFile& operator=(const StandbyFile&) = delete;

  // The bytes the next write writes: `fill(buffer)` writes them into the spare buffer
  // (of the capacity), which then takes over, and returns how many there are. The spare
  // holds what the fill before last gave (nothing the first time), so a fill need write
  // only what changed since then.
  template <typename Fill>
  void Arm(Fill&& fill) {
    const int spare = 1 - newest_;
    buffers_[spare].size = fill(std::span<std::uint8_t>(buffers_[spare].bytes));
    newest_ = spare;
    armed_.store(spare);
  }
  // Nothing to write any more.
  void Disarm() { armed_.store(-1); }

  // Writes the armed bytes (nothing when none are armed).
  dos::Error Write();
  // The same with nothing but open, write, fsync, rename and close: async-signal-safe.
  void WriteFromSignal() noexcept;
  // Removes the file, if it is there.
  void Remove();

 private:
  struct Buffer {
    std::vector<std::uint8_t> bytes;
    std::size_t size = 0;
  };
  // The armed buffer, sealed; nullptr when none is armed.
  const Buffer* Sealed() noexcept;

  std::string path_;
  std::string temp_;
  std::string signalTemp_;
  std::string directory_;
  Seal seal_;
  Buffer buffers_[2];
  int newest_ = 1;  // the buffer filled last
  // The buffer to write, or -1; a buffer is complete before it is named here.
  std::atomic<int> armed_{-1};
  static_assert(std::atomic<int>::is_always_lock_free);
};

}  // namespace vorlay
