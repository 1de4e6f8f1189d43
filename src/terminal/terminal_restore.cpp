// The undo stack of terminal modes.
#include "terminal/terminal_restore.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace vorlay {

namespace {

// One write() may take only part of the bytes, so the loop goes on from where it stopped.
void WriteAll(int fd, const char* data, std::size_t length) noexcept {
  while (length > 0) {
    const ssize_t written = write(fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; nothing more can be done
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

void TerminalRestore::PushTermios(int fd, const termios& saved) {
  Entry entry;
  entry.fd = fd;
  entry.isTermios = true;
  entry.modes = saved;
  Push(entry);
}

void TerminalRestore::PushBytes(int fd, std::string_view bytes) {
  Entry entry;
  entry.fd = fd;
  // A 200-byte string keeps its first 128 bytes, which just fill the entry's array.
  entry.length = std::min(bytes.size(), kMaxBytes);
  std::copy_n(bytes.begin(), entry.length, entry.bytes.begin());
  Push(entry);
}

void TerminalRestore::Push(const Entry& entry) {
  const std::size_t depth = depth_.load();
  // Thrown before anything is stored, so the eight entries already pushed can still be undone.
  if (depth == kCapacity) throw std::logic_error("terminal undo stack full");
  entries_[depth] = entry;
  depth_.store(depth + 1);
}

void TerminalRestore::UnwindTo(std::size_t depth) noexcept {
  // From depth 3 down to 1 this undoes entries_[2], then entries_[1], and leaves entries_[0].
  for (std::size_t top = depth_.load(); top > depth; --top) {
    const Entry& entry = entries_[top - 1];
    if (entry.isTermios) {
      tcsetattr(entry.fd, TCSANOW, &entry.modes);
    } else {
      WriteAll(entry.fd, entry.bytes.data(), entry.length);
    }
    // Lowered only after the undo: a fatal signal in between repeats this entry instead of
    // skipping it.
    depth_.store(top - 1);
  }
}

void TerminalRestore::DropTo(std::size_t depth) noexcept {
  // The depth may only fall here; raising it would bring back stale entries.
  if (depth < depth_.load()) depth_.store(depth);
}

}  // namespace vorlay
