// A handler cannot be given arguments, so what it touches lives in this file's statics:
// the standby file to write and the actions that were installed before. Nothing else is
// global.
#include "os/signal_save.h"

#include <atomic>
#include <cerrno>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vorlay {

namespace {

// Every signal whose default ends the process and that can be caught, as the terminal's
// handlers take them; SIGXFSZ, which the program ignores, ends nothing.
constexpr int kSignals[] = {SIGHUP,  SIGTERM, SIGINT,  SIGQUIT, SIGSEGV,   SIGBUS,  SIGFPE,
                            SIGILL,  SIGABRT, SIGTRAP, SIGSYS,  SIGXCPU,   SIGPIPE, SIGALRM,
                            SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

std::vector<int> EndingSignals() {
  std::vector<int> signals(std::begin(kSignals), std::end(kSignals));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

std::atomic<StandbyFile*> handlerFile{nullptr};
struct sigaction previous[NSIG];
bool installed[NSIG];

extern "C" void OnSignal(int signal, siginfo_t* info, void* context) {
  if (StandbyFile* file = handlerFile.load()) file->WriteFromSignal();
  const struct sigaction& before = previous[signal];
  if (before.sa_flags & SA_SIGINFO) {
    before.sa_sigaction(signal, info, context);
  } else if (before.sa_handler == SIG_DFL) {
    // Installed with SA_RESETHAND: the default action is back, and the signal now ends
    // the process as it would have.
    const int savedErrno = errno;
    raise(signal);
    errno = savedErrno;
  } else {
    before.sa_handler(signal);
  }
}

}  // namespace

SignalSave::SignalSave(StandbyFile& file) {
  StandbyFile* none = nullptr;
  if (!handlerFile.compare_exchange_strong(none, &file)) {
    throw std::logic_error("the saving signal handlers are already installed");
  }
  for (const int signal : EndingSignals()) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_IGN) continue;
    previous[signal] = before;
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_mask = before.sa_mask;
    // As the handler below it asked (so a stop signal still interrupts the key wait and a
    // fatal one re-raises into its default); over a default action, end as it would.
    action.sa_flags = SA_SIGINFO | (before.sa_flags & ~SA_SIGINFO);
    if (before.sa_handler == SIG_DFL && !(before.sa_flags & SA_SIGINFO)) {
      action.sa_flags |= SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    }
    sigaction(signal, &action, nullptr);
    installed[signal] = true;
  }
}

SignalSave::~SignalSave() {
  for (const int signal : EndingSignals()) {
    if (installed[signal]) sigaction(signal, &previous[signal], nullptr);
    installed[signal] = false;
  }
  handlerFile.store(nullptr);
}

}  // namespace vorlay
