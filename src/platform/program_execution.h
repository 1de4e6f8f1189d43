// Running another program with the terminal handed over: the command processor is the
// user's $SHELL, else /bin/sh. The child is started with fork/exec and an exec failure
// comes back through a close-on-exec pipe, so a missing shell is told apart from a
// shell that ran and returned any status of its own.
#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace vorlay {

// $SHELL when it is set and not empty, otherwise /bin/sh; `getenv` is injectable for tests.
std::string CommandProcessorPath(
    const std::function<const char*(const char*)>& getenv = [](const char* n) { return std::getenv(n); });

// Runs `path` with `args` as its single argument (none when empty), waits for it, and
// gives 0 when it ran, else the DOS-style code of the failed start. SIGINT and SIGQUIT
// are ignored by the editor while it waits; the child gets the default handlers.
int ExecuteProgram(const std::string& path, const std::string& args);

}  // namespace vorlay
