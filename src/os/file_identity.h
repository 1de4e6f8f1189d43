// Whether two names reach the same file, so that an export is never written over the
// screen file it reads from, whatever path spells each.
#pragma once

#include <string>

namespace vorlay {

// True only when both exist and are one file (the same device and inode).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace vorlay
