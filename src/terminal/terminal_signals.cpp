// Signal handlers for the terminal. A handler cannot be given arguments, so what the
// handlers touch lives in this file's statics: the undo stack to unwind, the signal
// that asked to stop and the pipe that wakes the key wait. Nothing else is global.
#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

namespace vorlay {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The other signals whose default action ends the process, the real-time ones besides
// (SIGKILL cannot be caught, and SIGXFSZ is caught to be ignored).
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,  SIGABRT, SIGQUIT,
                                 SIGTRAP, SIGSYS,    SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGPIPE, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

std::vector<int> FatalSignals() {
  std::vector<int> signals(std::begin(kFatalSignals), std::end(kFatalSignals));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

std::atomic<TerminalRestore*> handlerRestore{nullptr};
volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t wakeFd = -1;
// What SIGTSTP writes before curses' own handler stops the process, and that handler.
std::array<char, 64> suspendBytes{};
volatile std::sig_atomic_t suspendLength = 0;
void (*cursesSuspend)(int) = nullptr;

void Wake() {
  const int savedErrno = errno;
  const char wake = 1;
  (void)!write(wakeFd, &wake, 1);
  errno = savedErrno;
}

extern "C" void OnStop(int signal) {
  stopSignal = signal;
  Wake();
}

extern "C" void OnContinue(int) {
  continued = 1;
  Wake();
}

extern "C" void OnSuspend(int signal) {
  const int savedErrno = errno;
  (void)!write(STDOUT_FILENO, suspendBytes.data(), static_cast<std::size_t>(suspendLength));
  errno = savedErrno;
  cursesSuspend(signal);
}

// A write past the file-size limit then fails with EFBIG, which the file routines report.
// Caught rather than ignored, so that programs the editor runs start with the default.
extern "C" void OnFileSizeLimit(int) {}

extern "C" void OnFatal(int signal) {
  if (TerminalRestore* restore = handlerRestore.load()) restore->UnwindTo(0);
  // SA_RESETHAND put the default action back: the signal now ends the process as it would have.
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags, struct sigaction& old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, &old);
}

}  // namespace

TerminalSignals::TerminalSignals(TerminalRestore& restore) {
  TerminalRestore* none = nullptr;
  if (!handlerRestore.compare_exchange_strong(none, &restore)) {
    throw std::logic_error("the terminal's signal handlers are already installed");
  }
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    handlerRestore.store(nullptr);
    throw std::runtime_error("cannot create the signal wake-up pipe");
  }
  wakeRead_ = pipeFds[0];
  wakeWrite_ = pipeFds[1];
  wakeFd = wakeWrite_;
  stopSignal = 0;
  // Room for the fatal handler when the fault was the stack running out.
  altStack_.resize(64 * 1024);
  stack_t altStack{};
  altStack.ss_sp = altStack_.data();
  altStack.ss_size = altStack_.size();
  sigaltstack(&altStack, &oldAltStack_);
  // No SA_RESTART: a stop signal must interrupt the wait for a key.
  for (int i = 0; i < 3; ++i) Install(kStopSignals[i], OnStop, 0, oldStop_[i]);
  Install(SIGCONT, OnContinue, 0, oldContinue_);
  Install(SIGXFSZ, OnFileSizeLimit, SA_RESTART, oldFileSizeLimit_);
  for (const int signal : FatalSignals()) {
    oldFatal_.push_back({signal, {}});
    Install(signal, OnFatal, SA_RESETHAND | SA_NODEFER | SA_ONSTACK, oldFatal_.back().action);
  }
}

TerminalSignals::~TerminalSignals() {
  if (suspendWrapped_) sigaction(SIGTSTP, &oldSuspend_, nullptr);
  for (int i = 0; i < 3; ++i) sigaction(kStopSignals[i], &oldStop_[i], nullptr);
  sigaction(SIGCONT, &oldContinue_, nullptr);
  sigaction(SIGXFSZ, &oldFileSizeLimit_, nullptr);
  for (const SavedAction& saved : oldFatal_) sigaction(saved.signal, &saved.action, nullptr);
  sigaltstack(&oldAltStack_, nullptr);
  wakeFd = -1;
  close(wakeRead_);
  close(wakeWrite_);
  handlerRestore.store(nullptr);
}

int TerminalSignals::PendingStop() const { return stopSignal; }

bool TerminalSignals::TakeContinued() {
  if (continued == 0) return false;
  continued = 0;
  return true;
}

void TerminalSignals::WriteBeforeSuspend(std::string_view bytes) {
  suspendLength = 0;
  const std::size_t length = std::min(bytes.size(), suspendBytes.size());
  std::copy_n(bytes.begin(), length, suspendBytes.begin());
  suspendLength = static_cast<std::sig_atomic_t>(length);
  if (suspendWrapped_) return;
  // Only a plain handler of curses' can be called on; without one SIGTSTP does as it would.
  sigaction(SIGTSTP, nullptr, &oldSuspend_);
  const auto handler = oldSuspend_.sa_handler;
  if ((oldSuspend_.sa_flags & SA_SIGINFO) != 0 || handler == SIG_DFL || handler == SIG_IGN) return;
  cursesSuspend = handler;
  struct sigaction action = oldSuspend_;
  action.sa_handler = OnSuspend;
  sigaction(SIGTSTP, &action, nullptr);
  suspendWrapped_ = true;
}

void TerminalSignals::EndBy(int signal) {
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigemptyset(&defaults.sa_mask);
  sigaction(signal, &defaults, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
  std::_Exit(128 + signal);  // only if the signal's default action does not end the process
}

}  // namespace vorlay
