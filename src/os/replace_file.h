// Writing an export so that it is never left half-written: the bytes go into a temporary
// file beside the target, are flushed to disk, and only then renamed over it. An existing
// file is thus replaced whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace vorlay {

// True on success; otherwise false with `error` saying what failed, and the target as it was.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace vorlay
