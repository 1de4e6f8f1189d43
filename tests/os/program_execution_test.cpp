// Running real programs: what counts as a failed start, what the child is given, and
// the editor's signal dispositions and terminal foreground around the wait.
#include "os/program_execution.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

// ExecuteProgram returns 0 once the program has started, however it ends, and a nonzero code when
// it could not be started. The tests drive it with small shell scripts written to a TempDir, which
// report back through files, signals or the terminal. Cases that change signal handlers or need a
// controlling terminal run in a forked process, so the test runner keeps its own state, and the
// child's exit code carries the verdict. CommandProcessor is tested through a lookup function
// passed in, without touching the real environment.
TEST(ExecuteProgram, OnlyAFailedStartIsAFailure) {
  TempDir dir;
  // Mode 0644 leaves out the execute bits. The file serves two rows below: as a program that may
  // not be run, and as a path component that is not a directory.
  dir.Script("plain-file", "exit 0", 0644);
  struct Case {
    const char* name;
    std::string path;
    int expected;
  };
  const Case cases[] = {
      {"a program that succeeds", dir.Script("ok", "exit 0"), 0},
      {"a shell whose own last command was not found", dir.Script("127", "exit 127"), 0},
      {"a program killed by a signal", dir.Script("killed", "kill -KILL $$"), 0},
      {"a missing program", dir.Path("missing"), 2},
      {"a path under a regular file", dir.Path("plain-file/sh"), 3},
      {"a file without execute permission", dir.Path("plain-file"), 5},
      {"a directory", dir.Path(""), 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExecuteProgram(c.path, ""), c.expected) << c.name;
  }
}

TEST(ExecuteProgram, GivesTheCommandLineAsOneArgumentOrNone) {
  TempDir dir;
  // The script records its argument count and first argument. "one two" must give "1|one two", so
  // the line is not split at the blank, and an empty line must give "0|", so no empty argument is
  // passed.
  const std::string script = dir.Script("args", "printf '%s|%s' \"$#\" \"$1\" > \"" + dir.Path("out") + "\"");
  struct Case {
    std::string args, expected;
  };
  for (const Case& c : {Case{"", "0|"}, Case{"one two", "1|one two"}}) {
    ASSERT_EQ(ExecuteProgram(script, c.args), 0);
    EXPECT_EQ(dir.Read("out"), c.expected) << "args \"" << c.args << "\"";
  }
}

TEST(ExecuteProgram, ChildStartsWithInterruptsAtTheirDefaults) {
  TempDir dir;
  // grep inherits the shell's dispositions, and ignored signals survive exec.
  const std::string script = dir.Script("mask", "grep SigIgn /proc/self/status > \"$1\"");
  ASSERT_EQ(ExecuteProgram(script, dir.Path("status")), 0);
  std::istringstream line(dir.Read("status"));
  std::string label;
  unsigned long long ignored = 0;
  line >> label >> std::hex >> ignored;
  ASSERT_EQ(label, "SigIgn:");
  // The mask holds signal n in bit n - 1: SIGINT is 2 and so shows as 0x2, SIGQUIT is 3 and shows
  // as 0x4.
  EXPECT_EQ(ignored & (1ULL << (SIGINT - 1)), 0U) << "SIGINT ignored in the child";
  EXPECT_EQ(ignored & (1ULL << (SIGQUIT - 1)), 0U) << "SIGQUIT ignored in the child";
}

// Runs `body` in a forked process and gives its wait status.
int InChildProcess(const std::function<int()>& body) {
  const pid_t pid = fork();
  // _exit skips the exit handlers and stdio buffers copied from the test runner, which would
  // otherwise run or be flushed a second time in the child.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Kept apart from the 0 and 1 the child's body also returns, so that the exit status alone tells
// which check failed.
constexpr int kHandlerRan = 3;
constexpr int kNotRestored = 4;

// _exit may be called from a signal handler, and it ends the process before the body can return
// another code.
void ExitFromHandler(int) { _exit(kHandlerRan); }

TEST(ExecuteProgram, EditorIgnoresInterruptsWhileTheChildRunsAndRestoresThemAfter) {
  TempDir dir;
  const std::string script = dir.Script("interrupt", "kill -INT $PPID; kill -QUIT $PPID");
  const int status = InChildProcess([&] {
    struct sigaction handler {};
    handler.sa_handler = ExitFromHandler;
    // Handlers of its own, not the defaults, let the test tell a true restore from a mere reset to
    // SIG_DFL.
    sigaction(SIGINT, &handler, nullptr);
    sigaction(SIGQUIT, &handler, nullptr);
    if (ExecuteProgram(script, "") != 0) return 1;
    struct sigaction now {};
    for (int sig : {SIGINT, SIGQUIT}) {
      // With a null new action sigaction changes nothing and only reports the current one.
      sigaction(sig, nullptr, &now);
      if (now.sa_handler != ExitFromHandler) return kNotRestored;
    }
    return 0;
  });
  // WEXITSTATUS has a meaning only for a process that exited, so this has to stop the test before
  // the checks below.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_NE(WEXITSTATUS(status), kHandlerRan) << "an interrupt reached the editor";
  EXPECT_NE(WEXITSTATUS(status), kNotRestored) << "the handlers were not put back";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ExecuteProgram, TakesTheTerminalBackFromAJobControlShellThatDied) {
  TempDir dir;
  // With job control the shell moves to its own process group and takes the terminal;
  // killed, it never hands it back.
  const std::string script = dir.Script("jobs", "set -m; kill -KILL $$");
  int master = -1;
  // forkpty puts the child in a new session with the pty as its controlling terminal and standard
  // streams. Without that, the shell would have no foreground to take and the child none to lose.
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (ExecuteProgram(script, "") != 0) _exit(1);
    _exit(tcgetpgrp(STDIN_FILENO) == getpgrp() ? 0 : 2);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The master side stays open until the child has been reaped; closing it sooner would hang up
  // the child's terminal.
  close(master);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the editor's process group lost the terminal";
}

TEST(CommandProcessor, IsTheShellVariableElseTheFallback) {
  struct Case {
    const char* name;
    const char* shell;
    std::string expected;
  };
  const Case cases[] = {
      {"SHELL set", "/usr/bin/zsh", "/usr/bin/zsh"},
      {"SHELL unset", nullptr, "/fallback/sh"},
      {"SHELL empty", "", "/fallback/sh"},
  };
  for (const Case& c : cases) {
    // The lookup answers for "SHELL" alone, so asking for another variable would yield null and
    // show up as the fallback in the first row.
    const CommandProcessor processor{[&](const char* name) { return std::string(name) == "SHELL" ? c.shell : nullptr; },
                                     "/fallback/sh"};
    EXPECT_EQ(processor.Path(), c.expected) << c.name;
  }
  EXPECT_EQ(CommandProcessor{}.fallback, "/bin/sh");
}

}  // namespace
}  // namespace vorlay::test
