// Directories over POSIX: their entries, making one with its parents, the real path of
// one, and the names of files in them. Plain readdir and stat: std::filesystem would bring
// its error categories and path machinery into the browser's module for what these do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlay {

struct DirectoryEntry {
  std::string name;
  bool regularFile = false;  // a regular file, or a symbolic link to one
};

// The entries of `path` but "." and "..", in no particular order; none when it cannot be read.
std::vector<DirectoryEntry> ListDirectory(const std::string& path);

// Makes `path` and its missing parents; the last one, when made here, with only its owner
// allowed in (`ownerOnly`). True when `path` is a directory afterwards.
bool MakeDirectories(const std::string& path, bool ownerOnly);

// The absolute path with no symbolic links, "." or ".." in it; none when `path` does not exist.
std::optional<std::string> RealPath(const std::string& path);

// What follows the last "/" of a path (all of it when there is none).
std::string_view BaseName(std::string_view path);

}  // namespace vorlay
