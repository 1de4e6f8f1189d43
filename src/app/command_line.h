// Options of ours start with "--" (--fonts DIR among them) and "--" ends them; what remains are the screen-file
// parameters, counted as the editor counts them. --export OUT and --import IN make the two
// parameters the screen file and record(s) of a conversion that runs without the editor;
// the options of the rendering go with them. An option's value follows it, or "=".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/export_options.h"
#include "terminal/terminal_options.h"

namespace vorlay {

enum class Transfer { kNone, kExport, kImport };

struct CommandLine {
  bool help = false;
  bool version = false;
  bool classic = false;
  // --palette (or --mono), --ascii, --no-mouse.
  TerminalOptions terminal;
  Transfer transfer = Transfer::kNone;
  std::string transferPath;  // OUT of --export or IN of --import; "-" for standard output/input
  std::string formatName;    // --format; empty when the name or the bytes say
  bool separate = false;     // --separate: one output file per record
  // --ice (in the editor too), --9px, --blink-frames, --title, --author, --group.
  formats::ExportOptions render;
  std::optional<std::string> fonts;  // the folder of lettering fonts listed first
  std::vector<std::string> params;
  std::string error;  // what is wrong with the options, for "vorlay: <error>"
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace vorlay
