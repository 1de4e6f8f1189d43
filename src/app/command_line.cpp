// Command-line options.
#include "app/command_line.h"

namespace vorlay {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  const auto fault = [&line](std::string message) {
    if (line.error.empty()) line.error = std::move(message);
  };
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg.rfind("--", 0) == 0) {
      if (arg == "--help") line.help = true;
      else if (arg == "--version") line.version = true;
      else if (arg == "--mono") line.mono = true;
      else if (arg.rfind("--fonts=", 0) == 0) line.fonts = arg.substr(8);
      else if (arg == "--fonts" && i + 1 < args.size()) line.fonts = args[++i];
      else if (arg == "--fonts") fault("--fonts needs a folder");
      else fault("unknown option " + arg);
    } else {
      line.params.push_back(arg);
    }
  }
  return line;
}

std::string UsageText() {
  return "Usage: vorlay [--mono] [--fonts DIR] [--] [FILE NUMBER]\n"
         "A full-screen designer for 80x25 text screens.\n"
         "\n"
         "  FILE NUMBER  open screen NUMBER (counted from 1) of the screen file FILE\n"
         "  --mono       show the screen as a monochrome adapter would\n"
         "  --fonts DIR  list the lettering fonts of DIR first (Alt-T)\n"
         "  --help       show this help and exit\n"
         "  --version    show the version and exit\n"
         "  --           end of options\n"
         "\n"
         "In the editor, F1 shows the keys; Alt-Q or Alt-X quits.\n";
}

}  // namespace vorlay
