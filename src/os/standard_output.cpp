// Standard output for exports.
#include "os/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorlay {

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool WriteStandardOutput(std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so EIO is reported for it.
      error = std::strerror(written < 0 ? errno : EIO);
      return false;
    }
    // A write may take only part: 60 of 100 bytes leaves 40 for the next turn.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace vorlay
