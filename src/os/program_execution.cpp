// fork/exec with exec failures reported through a close-on-exec pipe, the editor deaf
// to Ctrl-C and Ctrl-\ while it waits, the program a job of its own in the terminal's
// foreground, and the foreground taken back after.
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

// Makes `group` the terminal's foreground. SIGTTOU is blocked so that a background group
// may take the terminal. Async-signal-safe, for the child between fork and exec.
void GiveTerminalTo(pid_t group) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(STDIN_FILENO, group);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Only async-signal-safe calls between fork and exec: the argument vector is built before.
// As a shell starts a job: a process group of its own (so the terminal's Ctrl-Z and Ctrl-C
// reach the program and not the editor) holding the terminal's foreground.
[[noreturn]] void ExecChild(char* const argv[], int reportFd, bool ownJob) {
  signal(SIGINT, SIG_DFL);  // ignored dispositions would survive exec
  signal(SIGQUIT, SIG_DFL);
  if (ownJob) {
    setpgid(0, 0);
    GiveTerminalTo(getpid());
  }
  execv(argv[0], argv);
  const int err = errno;
  (void)!write(reportFd, &err, sizeof err);
  _exit(127);
}

// Waits for the program to end. A stopped job (the program stopped itself, or Ctrl-Z at a
// shell without job control) would leave a terminal nobody reads: it is continued at once.
void WaitForEnd(pid_t child, bool ownJob) {
  int status = 0;
  for (;;) {
    if (waitpid(child, &status, ownJob ? WUNTRACED : 0) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (!WIFSTOPPED(status)) return;
    kill(-child, SIGCONT);
  }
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
  if (child == 0) ExecChild(argv.data(), report[1], wasForeground);
  // Set on both sides, so the group exists whichever of the two runs first.
  if (wasForeground) setpgid(child, child);
  close(report[1]);
  int execErrno = 0;
  ssize_t got;
  do {
    got = read(report[0], &execErrno, sizeof execErrno);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  WaitForEnd(child, wasForeground);
  // Whatever the program did with the terminal, the editor reads it next.
  if (wasForeground) GiveTerminalTo(getpgrp());
  return got == static_cast<ssize_t>(sizeof execErrno) ? dos::FromErrno(execErrno) : 0;
}

}  // namespace vorlay
