// Where the running program's executable lies, so that data shipped beside it (the help
// file of a build tree) can be found whatever the current directory is.
#pragma once

#include <string>

namespace vorlay {

// The directory of the executable without a trailing slash, or empty if it is unknown.
std::string ExecutableDir();

}  // namespace vorlay
