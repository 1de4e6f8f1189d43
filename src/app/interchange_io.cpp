// The process's streams for the conversions, and their messages.
#include "app/interchange_io.h"

#include <iostream>

#include "app/interchange_files.h"
#include "app/message_text.h"
#include "os/standard_output.h"

namespace vorlay {

// Both parts are escaped, as either may carry bytes from outside. `messages` is null by default
// and must point to a stream before this is called.
void InterchangeIo::Warn(std::string_view name, std::string_view what) const {
  *messages << "vorlay: " << Printable(name) << ": " << Printable(what) << '\n';
}

int InterchangeIo::Fail(std::string_view name, std::string_view what) const {
  Warn(name, what);
  return kExitBadInput;
}

int InterchangeIo::Usage(std::string_view what) const {
  *messages << "vorlay: " << Printable(what) << " (vorlay --help lists the options)\n";
  return kExitUsage;
}

InterchangeIo ProcessInterchangeIo() {
  // Messages go to the error stream so that they never mix with converted bytes written to
  // standard output. The date and the terminal test are taken once, here, so everything converted
  // through this object carries the same date, even past midnight.
  return {.writeOutput = WriteStandardOutput,
          .readInput = ReadStandardInput,
          .outputIsTerminal = StandardOutputIsTerminal(),
          .messages = &std::cerr,
          .date = TodayAsSauceDate()};
}

std::string DiskErrorText(dos::Error error) {
  // The texts carry no file name, so the caller has to supply it. A code without a case of its
  // own, kOk included, comes out as "disk error".
  switch (error) {
    case dos::kFileNotFound: return "no such file";
    case dos::kNoMoreFiles: return "no such file, or not a regular file";
    case dos::kPathNotFound: return "no such directory on its path, or too long a name";
    case dos::kNoHandles: return "too many files open";
    case dos::kAccessDenied: return "access denied, or not a regular file";
    case dos::kShortWrite: return "the disk is full or the file may grow no larger";
    case dos::kFileExists: return "another program added that screen first";
    default: return "disk error";
  }
}

}  // namespace vorlay
