// What the command line's conversions reach outside their files: standard output and
// input, the stream their messages go to, and the date SAUCE records carry. main() gives
// the process's own; tests give doubles. Messages are one line each, "vorlay: NAME: what",
// with the name shown printable.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "os/dos_files.h"
#include "os/read_file.h"

namespace vorlay {

inline constexpr int kExitDone = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// How messages name the standard streams when "-" stands for them.
inline constexpr std::string_view kStandardOutputName = "standard output";
inline constexpr std::string_view kStandardInputName = "standard input";

struct InterchangeIo {
  std::function<bool(std::string_view bytes, std::string& error)> writeOutput;
  std::function<InputBytes(std::size_t limit)> readInput;
  bool outputIsTerminal = false;
  std::ostream* messages = nullptr;
  std::string date;  // "CCYYMMDD"

  // "vorlay: NAME: what"; Fail gives kExitBadInput for the caller to return.
  void Warn(std::string_view name, std::string_view what) const;
  int Fail(std::string_view name, std::string_view what) const;
  // "vorlay: what", and kExitUsage.
  int Usage(std::string_view what) const;
};

InterchangeIo ProcessInterchangeIo();

// A step of a conversion (a plan, the records read) that stopped at a message: its
// `refused` holds the exit code to return.
template <typename Step>
Step Refused(int exitCode) {
  Step step;
  step.refused = exitCode;
  return step;
}

// A failed store or load as a message says it; the codes themselves are never shown.
std::string DiskErrorText(dos::Error error);

}  // namespace vorlay
