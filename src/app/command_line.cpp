// Command-line options.
#include "app/command_line.h"

namespace vorlay {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && arg.rfind("--", 0) == 0) {
      if (arg == "--help") line.help = true;
      else if (arg == "--version") line.version = true;
      else if (arg == "--mono") line.mono = true;
      else if (arg == "--classic") line.classic = true;
      else if (line.error.empty()) line.error = arg;
    } else {
      line.params.push_back(arg);
    }
  }
  return line;
}

std::string UsageText() {
  return "Usage: vorlay [--mono] [--classic] [--] [FILE NUMBER]\n"
         "A full-screen designer for 80x25 text screens.\n"
         "\n"
         "  FILE NUMBER  open screen NUMBER (counted from 1) of the screen file FILE\n"
         "  --mono       show the screen as a monochrome adapter would\n"
         "  --classic    the 80x25 design alone: no undo, recovery file or information line\n"
         "  --help       show this help and exit\n"
         "  --version    show the version and exit\n"
         "  --           end of options\n"
         "\n"
         "In the editor, F1 shows the keys; Alt-Q or Alt-X quits.\n";
}

}  // namespace vorlay
