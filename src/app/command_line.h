// Options of ours start with "--" (--help, --version, --mono, --classic) and "--" ends
// them; what remains are the screen-file parameters, counted as the editor counts them.
#pragma once

#include <string>
#include <vector>

namespace vorlay {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool mono = false;
  bool classic = false;
  std::vector<std::string> params;
  std::string error;  // an unknown option, named for the message
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace vorlay
