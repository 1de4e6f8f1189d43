// Beside-and-rename writing.
#include "os/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vorlay {

namespace {

// The mode of the file being replaced, or what a new file gets under the umask.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  // umask can only be read by setting it, so it is put back at once. A mask of 022 gives a new
  // file 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
  // In the target's own directory, since rename cannot cross file systems.
  const std::string pattern = path + ".tmp-XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    error = std::string("cannot write beside it: ") + std::strerror(errno);
    return false;
  }
  // mkstemp creates the file for its owner only, hence the explicit mode. The fsync comes before
  // the rename so that the new name never stands for bytes not yet flushed.
  const bool written = fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  // Kept now because close may change errno.
  const int writeErrno = errno;
  const bool closed = close(fd) == 0;
  if (written && closed && rename(temporary.data(), path.c_str()) == 0) return true;
  error = std::strerror(written && closed ? errno : writeErrno);
  unlink(temporary.data());
  return false;
}

}  // namespace vorlay
