// Reading keys from curses. curses decodes the sequences its terminfo entry names (and
// gives them by name), and hands everything else over byte by byte; its own Esc delay
// is zero, so all timing is the decoder's. curses may hold bytes it read ahead, so it is
// always drained before waiting on the file descriptor. Every read first looks over the
// lines of the window it reads through for changes to draw: keys come through a window
// of one cell that nothing draws in, not the 25 lines of stdscr. A read that finds nothing
// costs about what a key does, so curses is read only when it may have something: bytes
// it read ahead, bytes on the terminal, a wait that a signal or the wake-up pipe ended, or
// a new size (curses notes the resize signal and tells it by a read).
#include "terminal/terminal_input.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vorlay {

TerminalInput::TerminalInput(int escDelayMs, int wakeFd)
    : decoder_(escDelayMs), wakeFd_(wakeFd), window_(newwin(1, 1, 0, 0)) {
  if (window_ == nullptr) throw std::runtime_error("cannot make the window keys are read through");
  keypad(window_, TRUE);
  wtimeout(window_, 0);
  untouchwin(window_);
}

TerminalInput::~TerminalInput() { delwin(window_); }

std::vector<Key> TerminalInput::Drain(bool deliver) {
  undelivered_.clear();
  bool gotAny = false;
  for (int ch = NextFromCurses(true); ch != ERR; ch = NextFromCurses(false)) {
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
    // Only a prefix that waits is timed.
    if (decoder_.Pending()) lastInput_ = Clock::now();
  }
  // In raw mode a readable terminal that gives nothing has reached its end.
  if (inputReady_ && !gotAny) hungUp_ = true;
  inputReady_ = woken_ = false;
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

// The next of what curses has, or ERR without asking it when it can have nothing. What
// it read ahead it holds until a read gives nothing.
int TerminalInput::NextFromCurses(bool first) {
  if (!CursesMayGive(first)) return ERR;
  const int ch = wgetch(window_);
  heldAhead_ = ch != ERR && (heldAhead_ || ch >= KEY_MIN || BeginsLongerKey(ch));
  return ch;
}

// curses reads ahead only after a byte that begins a longer key. Asked once for each byte
// that comes, not all 255 at start (that cost some 58,000 instructions). NUL cannot be asked.
bool TerminalInput::BeginsLongerKey(int byte) {
  std::int8_t& known = beginsLongerKey_[static_cast<std::size_t>(byte)];
  if (known < 0) {
    const char definition[] = {static_cast<char>(byte), '\0'};
    known = byte == 0 || key_defined(definition) < 0 ? 1 : 0;
  }
  return known == 1;
}

// Unless curses holds bytes, only the terminal and the signals can have given it any since
// the last read; the wait's findings count for the first read after it.
bool TerminalInput::CursesMayGive(bool first) {
  if (heldAhead_ || (first && (inputReady_ || woken_))) return true;
  pollfd terminal{STDIN_FILENO, POLLIN, 0};
  const int polled = poll(&terminal, 1, 0);
  if (polled != 0) {
    if (polled > 0) NoteTerminal(terminal.revents);
    return true;
  }
  winsize size{};
  return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row != LINES || size.ws_col != COLS;
}

void TerminalInput::NoteTerminal(short revents) {
  if (revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp_ = true;
  inputReady_ = (revents & POLLIN) != 0;
}

void TerminalInput::Wait(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  int timeout = decoder_.Pending() ? decoder_.MsUntilSettled() : -1;
  if (timeoutMs >= 0 && (timeout < 0 || timeoutMs < timeout)) timeout = timeoutMs;
  const int polled = poll(fds, 2, timeout);
  if (polled == 0) return;
  // EINTR is a wake-up too: a resize or a stop signal the caller checks next.
  woken_ = true;
  if (polled < 0) return;
  NoteTerminal(fds[0].revents);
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
