// The terminal's modes as a stack of undos. Each mode change the console makes pushes
// how to take it back as plain data (a saved termios, or bytes that leave a screen
// mode), so that the normal way out and a fatal-signal handler unwind the same stack.
// Unwinding touches only that data and calls write() and tcsetattr(): it is
// async-signal-safe. Pushing and dropping happen on the main thread only.
#pragma once

#include <termios.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <string_view>

namespace vorlay {

class TerminalRestore {
 public:
  static constexpr std::size_t kCapacity = 8;
  static constexpr std::size_t kMaxBytes = 128;

  void PushTermios(int fd, const termios& saved);
  // Longer byte strings are cut at kMaxBytes.
  void PushBytes(int fd, std::string_view bytes);

  std::size_t Depth() const { return depth_.load(); }
  // Undoes the entries above `depth`, newest first.
  void UnwindTo(std::size_t depth) noexcept;
  // Forgets the entries above `depth` without undoing them (they were undone elsewhere).
  void DropTo(std::size_t depth) noexcept;

 private:
  struct Entry {
    int fd = -1;
    bool isTermios = false;
    termios modes{};
    std::array<char, kMaxBytes> bytes{};
    std::size_t length = 0;
  };

  void Push(const Entry& entry);

  std::array<Entry, kCapacity> entries_{};
  // An entry is complete before the depth counts it, so a handler never sees half of one.
  std::atomic<std::size_t> depth_{0};
  static_assert(std::atomic<std::size_t>::is_always_lock_free);
};

}  // namespace vorlay
