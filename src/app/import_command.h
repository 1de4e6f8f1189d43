// --import IN FILE N: a file in one of the formats that read, into record N of a screen
// file and, for a taller picture, the records after it. N may be at most one past the
// file's last record, as for a save; nothing is written unless the whole input was read.
#pragma once

#include "app/command_line.h"
#include "app/interchange_io.h"

namespace vorlay {

// The exit code: kExitDone, kExitBadInput or kExitUsage, each with its message.
int ImportCommand(const CommandLine& line, const InterchangeIo& io);

}  // namespace vorlay
