// Standard output for exports written there: whether it is a terminal (which must not be
// sent the raw bytes of a binary format), and a write that reports its failure.
#pragma once

#include <string>
#include <string_view>

namespace vorlay {

bool StandardOutputIsTerminal();
// All of `bytes`, or false with the system's reason in `error`.
bool WriteStandardOutput(std::string_view bytes, std::string& error);

}  // namespace vorlay
