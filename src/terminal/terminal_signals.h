// Signals while the editor owns the terminal. SIGTERM, SIGHUP and SIGINT only set a
// flag and wake the key wait; the console then restores the terminal in the normal way
// and ends the process by that signal. SIGCONT (after a stop, which curses handles) sets
// a flag so the console repaints; before curses gives the terminal up to SIGTSTP, the
// modes curses does not know of can be switched off (WriteBeforeSuspend). Every other signal whose default action ends the
// process (SIGSEGV, SIGABRT, SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM, the real-time signals
// and the rest) unwinds the terminal's undo stack inside the handler and is re-raised.
// SIGXFSZ does nothing, so a write past the file-size limit fails and is reported.
#pragma once

#include <csignal>
#include <string_view>
#include <vector>

#include "terminal/terminal_restore.h"

namespace vorlay {

class TerminalSignals {
 public:
  // Installs the handlers; there is one terminal, so only one instance may live at a time.
  explicit TerminalSignals(TerminalRestore& restore);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Readable once a stop signal has arrived; poll it beside the terminal's input.
  int WakeFd() const { return wakeRead_; }
  // The stop signal that arrived (SIGTERM, SIGHUP or SIGINT), or 0.
  int PendingStop() const;
  // True once after the process was continued from a stop.
  bool TakeContinued();
  // `bytes` (at most 64) go to standard output whenever SIGTSTP is about to stop the process,
  // ahead of the handler that curses installed; empty for none. Call once curses has started.
  void WriteBeforeSuspend(std::string_view bytes);

  // Ends the process by `signal` with its default action, as if never caught.
  [[noreturn]] static void EndBy(int signal);

 private:
  struct SavedAction {
    int signal;
    struct sigaction action;
  };

  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  struct sigaction oldStop_[3]{};
  struct sigaction oldContinue_{};
  struct sigaction oldSuspend_{};
  bool suspendWrapped_ = false;
  struct sigaction oldFileSizeLimit_{};
  std::vector<SavedAction> oldFatal_;
  std::vector<char> altStack_;
  stack_t oldAltStack_{};
};

}  // namespace vorlay
