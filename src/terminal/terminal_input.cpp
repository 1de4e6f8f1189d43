// Reading keys from curses. curses decodes the sequences its terminfo entry names (and
// gives them by name), and hands everything else over byte by byte; its own Esc delay
// is zero, so all timing is the decoder's. curses may hold bytes it read ahead, so it is
// always drained before waiting on the file descriptor.
#include "terminal/terminal_input.h"

#include <ncursesw/curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace vorlay {

TerminalInput::TerminalInput(int escDelayMs, int wakeFd) : decoder_(escDelayMs), wakeFd_(wakeFd) {}

std::vector<Key> TerminalInput::Drain(bool deliver) {
  undelivered_.clear();
  wtimeout(stdscr, 0);
  bool gotAny = false;
  for (int ch = wgetch(stdscr); ch != ERR; ch = wgetch(stdscr)) {
    gotAny = true;
    if (ch == KEY_RESIZE) {
      resized_ = true;
      continue;
    }
    PassTime(deliver);
    if (ch >= KEY_MIN) {
      const char* name = keyname(ch);
      Take(decoder_.FeedNamedKey(name != nullptr ? name : ""), deliver);
    } else {
      Take(decoder_.Feed(static_cast<std::uint8_t>(ch)), deliver);
    }
    lastInput_ = Clock::now();
  }
  // In raw mode a readable terminal that gives nothing has reached its end.
  if (inputReady_ && !gotAny) hungUp_ = true;
  inputReady_ = false;
  PassTime(deliver);
  return std::move(undelivered_);
}

void TerminalInput::PassTime(bool deliver) {
  if (!decoder_.Pending()) return;
  const auto now = Clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastInput_);
  if (ms.count() == 0) return;
  // Only whole milliseconds are consumed, so the remainder still counts next time.
  lastInput_ += ms;
  Take(decoder_.Idle(static_cast<int>(ms.count())), deliver);
}

void TerminalInput::Take(const DecodeStep& step, bool deliver) {
  if (step.kind != DecodeStep::Kind::kKey || (step.key.IsPointer() && !(mouse_ && deliver))) return;
  if (deliver) {
    keys_.push_back(step.key);
  } else {
    undelivered_.push_back(step.key);
  }
}

void TerminalInput::Wait(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  int timeout = decoder_.Pending() ? decoder_.MsUntilSettled() : -1;
  if (timeoutMs >= 0 && (timeout < 0 || timeoutMs < timeout)) timeout = timeoutMs;
  // EINTR is a wake-up too: a resize or a stop signal the caller checks next.
  if (poll(fds, 2, timeout) <= 0) return;
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp_ = true;
  inputReady_ = (fds[0].revents & POLLIN) != 0;
  // The wake-ups are taken, or the pipe would wake every later wait at once.
  char wakes[64];
  if (fds[1].revents & POLLIN) {
    while (read(wakeFd_, wakes, sizeof wakes) > 0) {
    }
  }
}

Key TerminalInput::PopKey() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool TerminalInput::TakeResized() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

}  // namespace vorlay
