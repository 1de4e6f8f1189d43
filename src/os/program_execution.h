// Running another program with the terminal handed over: the command processor is the
// user's $SHELL, else /bin/sh. The child is started with fork/exec and an exec failure
// comes back through a close-on-exec pipe, so a missing shell is told apart from a
// shell that ran and returned any status of its own.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

namespace vorlay {

// Where the command processor is found. The environment and the fallback are members so
// that a test can take the shell away (no $SHELL and no fallback on the machine).
struct CommandProcessor {
  std::function<const char*(const char*)> getenv = [](const char* name) { return std::getenv(name); };
  std::string fallback = "/bin/sh";

  // $SHELL when it is set and not empty, otherwise the fallback.
  std::string Path() const;
};

// Runs `path` with `args` as its single argument (none when empty), waits for it, and
// gives 0 when it ran, whatever its exit status, else the DOS-style code of the failed
// start. SIGINT and SIGQUIT are ignored by the editor while it waits; the child gets the
// default handlers. When the editor holds the terminal's foreground, the program runs in
// a process group of its own that holds it instead, is continued if it stops, and the
// editor takes the foreground back when it ends.
int ExecuteProgram(const std::string& path, const std::string& args);

}  // namespace vorlay
