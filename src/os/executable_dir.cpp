// The executable's directory from /proc/self/exe.
#include "os/executable_dir.h"

#include <limits.h>
#include <unistd.h>

namespace vorlay {

std::string ExecutableDir() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  // A full buffer may be a cut-off path: better no directory than a wrong one.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
  const std::string exe(path, static_cast<std::size_t>(length));
  const auto slash = exe.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace vorlay
