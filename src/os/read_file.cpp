// Bounded reads of a whole input.
#include "os/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vorlay {

namespace {

InputBytes Failure(int err) {
  InputBytes input;
  input.error = std::strerror(err);
  return input;
}

// Reads to the end, or until one byte more than `limit` has arrived.
InputBytes ReadUpTo(int fd, std::size_t limit) {
  InputBytes input;
  constexpr std::size_t kChunk = 1 << 16;
  for (;;) {
    const std::size_t used = input.bytes.size();
    const std::size_t want = std::min(kChunk, limit + 1 - used);
    input.bytes.resize(used + want);
    const ssize_t got = read(fd, input.bytes.data() + used, want);
    if (got < 0 && errno == EINTR) {
      input.bytes.resize(used);
      continue;
    }
    if (got < 0) return Failure(errno);
    input.bytes.resize(used + static_cast<std::size_t>(got));
    if (got == 0) return input;
    if (input.bytes.size() > limit) {
      input.bytes.clear();
      input.tooLarge = true;
      return input;
    }
  }
}

}  // namespace

InputBytes ReadInputFile(const std::string& path, std::size_t limit) {
  // Without blocking, so that opening a FIFO cannot hang; it is refused below.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Failure(errno);
  struct stat st {};
  InputBytes input;
  if (fstat(fd, &st) != 0) {
    input = Failure(errno);
  } else if (!S_ISREG(st.st_mode)) {
    input.error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
  } else if (static_cast<std::uint64_t>(st.st_size) > limit) {
    input.tooLarge = true;
  } else {
    input = ReadUpTo(fd, limit);
  }
  close(fd);
  return input;
}

InputBytes ReadStandardInput(std::size_t limit) { return ReadUpTo(STDIN_FILENO, limit); }

}  // namespace vorlay
