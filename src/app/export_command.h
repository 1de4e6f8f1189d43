// --export OUT FILE N: records of a screen file written out in a format, to one file (a
// tall picture, one page, one array), one file per record ("%n" in OUT, or --separate), or
// standard output ("-").
#pragma once

#include "app/command_line.h"
#include "app/interchange_io.h"

namespace vorlay {

// The exit code: kExitDone, kExitBadInput or kExitUsage, each with its message.
int ExportCommand(const CommandLine& line, const InterchangeIo& io);

}  // namespace vorlay
