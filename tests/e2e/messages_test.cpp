// What the program says on its way out before the editor starts: bytes from the command
// line or TERM never reach the terminal as control codes, a terminal it cannot drive gets
// the message alone, and output that could not be written is a failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/pty_program.h"

namespace vorlay::e2e {
namespace {

struct Ended {
  // The first line is the program's own; a sanitizer may report after it.
  std::string FirstLine() const { return output.substr(0, output.find('\n') + 1); }
  std::string output;
  std::optional<int> status;
};

Ended OnTerminal(const std::vector<std::string>& args, const std::string& term = "xterm-256color") {
  TempDir dir;
  PtyOptions options;
  options.argv = {VORLAY_BINARY};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.directory = dir.Path();
  options.term = term;
  PtyProgram program(options);
  const std::optional<int> status = program.WaitForExit();
  program.ReadUntilQuiet(std::chrono::milliseconds(50));
  return {program.Output(), status};
}

TEST(Messages, ShowControlBytesFromOutsideEscaped) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string term;
    std::string shown;
  };
  const Case cases[] = {
      {"an option", {"--\x1b[2J\x07"}, "xterm-256color",
       "vorlay: unknown option --\\e[2J\\x07 (vorlay --help lists the options)\r\n"},
      {"TERM", {}, "x\x1b[31m", "vorlay: cannot drive the terminal \"x\\e[31m\"\r\n"},
  };
  for (const Case& c : cases) {
    const Ended run = OnTerminal(c.args, c.term);
    EXPECT_EQ(run.FirstLine(), c.shown) << c.label << ":\n" << run.output;
  }
}

TEST(Messages, ATerminalThatCannotPlaceTheCursorGetsTheMessageAlone) {
  const Ended run = OnTerminal({}, "dumb");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.FirstLine(), "vorlay: the terminal cannot place the cursor or clear the screen\r\n");
}

// The exit status of the program run with standard output on /dev/full.
int StatusWritingToAFullDevice(const char* option) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(VORLAY_BINARY), const_cast<char*>(option), nullptr};
  pid_t pid = -1;
  const int started = posix_spawn(&pid, VORLAY_BINARY, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Messages, HelpOrVersionThatCouldNotBeWrittenIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    EXPECT_EQ(StatusWritingToAFullDevice(option), 1) << option;
  }
}

}  // namespace
}  // namespace vorlay::e2e
