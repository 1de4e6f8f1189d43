// fork/exec with exec failures reported through a close-on-exec pipe.
#include "platform/program_execution.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/dos_files.h"

namespace vorlay {

namespace {

// Restores SIGINT and SIGQUIT to what they were when it goes out of scope.
class IgnoreInterrupts {
 public:
  // Ctrl-C at the terminal signals the whole foreground process group, so without this it would
  // also hit the waiting parent.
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

[[noreturn]] void ExecChild(const std::string& path, const std::string& args, int reportFd) {
  // Ignored signals stay ignored across execv, and the child is forked while the parent ignores
  // these two.
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  if (!args.empty()) argv.push_back(const_cast<char*>(args.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  // Reached only when execv fails; on success the close-on-exec descriptor closes with nothing
  // written.
  const int err = errno;
  (void)!write(reportFd, &err, sizeof err);
  // Unlike exit, _exit runs no atexit handlers and flushes no stdio buffers copied from the
  // parent.
  _exit(127);
}

}  // namespace

std::string CommandProcessorPath(const std::function<const char*(const char*)>& getenv) {
  const char* shell = getenv("SHELL");
  return (shell != nullptr && *shell != '\0') ? shell : "/bin/sh";
}

int ExecuteProgram(const std::string& path, const std::string& args) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return dos::FromErrno(errno);
  IgnoreInterrupts ignore;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return dos::FromErrno(errno);
  }
  if (child == 0) ExecChild(path, args, report[1]);
  // While the parent held this write end, the read below would never see end of file after a
  // successful exec.
  close(report[1]);
  int execErrno = 0;
  ssize_t got;
  do {
    got = read(report[0], &execErrno, sizeof execErrno);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  // Reaps the child after a failed exec too, so no zombie stays.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A missing path sends ENOENT, a full int; a shell that itself exits with 127 sends nothing, so
  // got is 0 and so is the result.
  return got == static_cast<ssize_t>(sizeof execErrno) ? dos::FromErrno(execErrno) : 0;
}

}  // namespace vorlay
