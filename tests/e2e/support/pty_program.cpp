// forkpty, a poll loop on the master side, and waitpid.
#include "support/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace vorlay::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Builds the child's whole environment from a fixed base, so apart from the sanitizer options
// nothing leaks in from the shell that runs the tests.
std::vector<std::string> ChildEnvironment(const PtyOptions& options) {
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8",
                                  "HOME=" + options.directory, "SHELL=/bin/sh", "TERM=" + options.term};
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  for (const std::string& entry : options.env) {
    // The name keeps its '=', so an entry "TERM=vt100" removes "TERM=xterm-256color" but would
    // leave "TERMINFO=/x" alone. Of two entries with one name, the later wins.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(env, [&](const std::string& old) { return old.starts_with(name); });
    env.push_back(entry);
  }
  return env;
}

// The modes a new pseudo-terminal starts in, so that the program's start is known exactly.
termios FreshModes() {
  int master = -1;
  int slave = -1;
  termios modes{};
  // This pair is opened only to read its modes and is closed again; the program gets another one
  // from forkpty.
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
  tcgetattr(slave, &modes);
  close(slave);
  close(master);
  return modes;
}

std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

PtyProgram::PtyProgram(const PtyOptions& options) : screen_(options.width, options.height) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(options.width);
  size.ws_row = static_cast<unsigned short>(options.height);
  const std::vector<std::string> env = ChildEnvironment(options);
  const std::vector<char*> argv = Pointers(options.argv);
  const std::vector<char*> envp = Pointers(env);
  // The same modes are handed to forkpty below, so StartModes() gives what the child's terminal
  // was set to, not a reading that the program may already have changed.
  startModes_ = FreshModes();
  // Taken before the fork, so times measured from Started() include process creation. Until the
  // first output arrives, LastOutput() equals the start.
  started_ = lastOutput_ = Clock::now();
  pid_ = forkpty(&master_, nullptr, &startModes_, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  // The child must never return from this constructor, so each failure ends in _exit: 126 when the
  // directory can't be entered, 127 when exec fails. WaitForExit hands these on like the program's
  // own statuses.
  if (pid_ == 0) {
    if (chdir(options.directory.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
}

// status_ is set only once the child has been reaped. Without it the child is killed and waited
// for here, so no zombie stays behind; with it the pid is no longer ours to signal.
PtyProgram::~PtyProgram() {
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
}

// A terminal may take only part of the bytes, so the rest is offered again. On an error other than
// an interruption, what remains is dropped without a report.
void PtyProgram::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Zero means a timeout, an error or a closed terminal alike. One call takes at most 8192 bytes,
// and the callers' loops fetch the rest. Each chunk goes to both output_ and screen_, which keeps
// the byte stream and the screen in step.
std::size_t PtyProgram::ReadSome(int timeoutMs) {
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) <= 0) return 0;
  char buffer[8192];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return 0;  // EIO once the program has closed the terminal
  const std::string_view chunk(buffer, static_cast<std::size_t>(got));
  lastOutput_ = Clock::now();
  output_.append(chunk);
  screen_.Feed(chunk);
  return chunk.size();
}

std::size_t PtyProgram::ReadUntilQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::size_t total = 0;
  while (Clock::now() < deadline) {
    // The quiet time is the poll's own timeout, so it starts afresh after each chunk: with 200 ms,
    // bursts 150 ms apart keep the loop going. The deadline is checked only between reads, so the
    // call can overrun it by about one quiet time.
    const std::size_t got = ReadSome(static_cast<int>(quiet.count()));
    if (got == 0) break;
    total += got;
  }
  return total;
}

bool PtyProgram::ReadUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    // The short wait bounds how long a change that brings no output goes unnoticed by `done`.
    ReadSome(20);
  }
  return true;
}

std::optional<int> PtyProgram::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  // A status found by an earlier call is returned at once, since a child can be reaped only once.
  while (!status_ && Clock::now() < deadline) {
    ReadSome(20);  // keep the terminal drained so the program never blocks writing
    int status = 0;
    rusage usage{};
    // WNOHANG makes wait4 give 0 while the program runs, so the loop goes back to draining. wait4
    // is used rather than waitpid because it also fills in the peak memory.
    if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      peakRssKb_ = usage.ru_maxrss;
    }
  }
  return status_;
}

void PtyProgram::Signal(int signal) {
  // A reaped pid may already belong to another process, so nothing is sent once the status is
  // known.
  if (!status_) kill(pid_, signal);
}

// The master side answers for the terminal's modes and foreground on Linux.
termios PtyProgram::Modes() const {
  termios modes{};
  tcgetattr(master_, &modes);
  return modes;
}

pid_t PtyProgram::ForegroundGroup() const { return tcgetpgrp(master_); }

// Covers the flags, every control character and both speeds, so comparing two of these texts
// compares all of those settings.
std::string ModesText(const termios& modes) {
  std::string text = "iflag " + std::to_string(modes.c_iflag) + " oflag " + std::to_string(modes.c_oflag) +
                     " cflag " + std::to_string(modes.c_cflag) + " lflag " + std::to_string(modes.c_lflag) + " cc";
  for (const cc_t cc : modes.c_cc) text += " " + std::to_string(cc);
  return text + " speed " + std::to_string(cfgetispeed(&modes)) + "/" + std::to_string(cfgetospeed(&modes));
}

}  // namespace vorlay::e2e
