// Options of ours start with "--" (--help, --version, --mono, --fonts DIR) and "--" ends
// them; what remains are the screen-file parameters, counted as the editor counts them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlay {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool mono = false;
  std::optional<std::string> fonts;  // the folder of lettering fonts listed first
  std::vector<std::string> params;
  std::string error;  // the first fault of the options, for the message
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace vorlay
