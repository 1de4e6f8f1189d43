// fork/exec with exec failures reported through a close-on-exec pipe, the editor deaf
// to Ctrl-C and Ctrl-\ while it waits, and the terminal's foreground taken back after.
#include "os/program_execution.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "os/dos_files.h"

namespace vorlay {

namespace {

// Ignores SIGINT and SIGQUIT, and restores what they were when it goes out of scope.
class IgnoreInterrupts {
 public:
  IgnoreInterrupts() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~IgnoreInterrupts() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
  }
  IgnoreInterrupts(const IgnoreInterrupts&) = delete;
  IgnoreInterrupts& operator=(const IgnoreInterrupts&) = delete;

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldQuit_ {};
};

bool InForeground() { return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// A job-control shell gives the terminal to its own process group; if it dies without
// handing it back, the editor would be stopped at its next key read. SIGTTOU is blocked
// so that a background group may take the terminal.
void TakeForegroundBack() {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Only async-signal-safe calls between fork and exec: the argument vector is built before.
[[noreturn]] void ExecChild(char* const argv[], int reportFd) {
  signal(SIGINT, SIG_DFL);  // ignored dispositions would survive exec
  signal(SIGQUIT, SIG_DFL);
  execv(argv[0], argv);
  const int err = errno;
  (void)!write(reportFd, &err, sizeof err);
  _exit(127);
}

}  // namespace

std::string CommandProcessor::Path() const {
  const char* shell = getenv ? getenv("SHELL") : nullptr;
  return (shell != nullptr && *shell != '\0') ? std::string(shell) : fallback;
}

int ExecuteProgram(const std::string& path, const std::string& args) {
  std::string program = path;
  std::string argument = args;
  std::vector<char*> argv{program.data()};
  if (!argument.empty()) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return dos::FromErrno(errno);
  const bool wasForeground = InForeground();
  IgnoreInterrupts ignore;
  const pid_t child = fork();
  if (child < 0) {
    const int err = errno;
    close(report[0]);
    close(report[1]);
    return dos::FromErrno(err);
  }
  if (child == 0) ExecChild(argv.data(), report[1]);
  close(report[1]);
  int execErrno = 0;
  ssize_t got;
  do {
    got = read(report[0], &execErrno, sizeof execErrno);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (wasForeground) TakeForegroundBack();
  return got == static_cast<ssize_t>(sizeof execErrno) ? dos::FromErrno(execErrno) : 0;
}

}  // namespace vorlay
