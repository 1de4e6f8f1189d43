// Directories through readdir, mkdir, stat and realpath.
#include "os/directories.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace vorlay {

namespace {

struct DirectoryCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<DirectoryEntry> ListDirectory(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  const std::unique_ptr<DIR, DirectoryCloser> dir(opendir(path.c_str()));
  if (!dir) return entries;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as regular, while a dangling
    // link fails here and is still listed, as not regular.
    const bool regular = stat((path + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    entries.push_back({name, regular});
  }
  return entries;
}

bool MakeDirectories(const std::string& path, bool ownerOnly) {
  // An existing directory succeeds at once and keeps its mode, even with ownerOnly; an empty path
  // fails.
  if (path.empty() || IsDirectory(path)) return !path.empty();
  const std::size_t slash = path.find_last_of('/');
  // Parents come first, by recursion: "a/b/c" makes "a", then "a/b", then itself below. They pass
  // false, so ownerOnly never narrows a parent. A slash at position 0 has only the root before it,
  // which ends the recursion.
  if (slash != std::string::npos && slash > 0 && !MakeDirectories(path.substr(0, slash), false)) return false;
  // Another process may have made it since the check above; that counts as success.
  if (mkdir(path.c_str(), 0777) != 0) return errno == EEXIST && IsDirectory(path);
  // Exactly the owner's, whatever the umask lets mkdir give.
  return !ownerOnly || chmod(path.c_str(), S_IRWXU) == 0;
}

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  // "a/b" gives "b", and a path ending in a slash gives an empty view.
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace vorlay
