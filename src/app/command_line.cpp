// Command-line options: a table of what each one takes and what it may go with.
#include "app/command_line.h"

#include <array>
#include <string_view>
#include <utility>

namespace vorlay {

namespace {

// What an option may go with: anything, only a conversion, or only an export; or it is
// the conversion itself, which is given once.
enum class Scope { kAny, kConversion, kExport, kTransfer };

// One row of the option table. The handler is a plain function pointer, so lambdas in the table
// cannot capture; it gets an empty string when the option was given no value.
struct Option {
  std::string_view name;
  bool takesValue;
  Scope scope;
  void (*apply)(CommandLine& line, const std::string& value);
};

void SetTransfer(CommandLine& line, Transfer transfer, const std::string& path) {
  line.transfer = transfer;
  line.transferPath = path;
}

struct PaletteName {
  std::string_view name;
  Palette palette;
};

// The names are matched exactly, case included. The error message in SetPalette and the usage text
// repeat them by hand, so a new name has to be added there too.
constexpr std::array<PaletteName, 4> kPaletteNames = {{
    {"vga", Palette::kVga}, {"256", Palette::k256}, {"16", Palette::kSixteen}, {"mono", Palette::kMonochrome}}};

// An unknown name leaves the palette as it was. The error is set only if there is none yet, which
// keeps the parser's rule that the first fault is the one reported.
void SetPalette(CommandLine& line, const std::string& name) {
  for (const PaletteName& entry : kPaletteNames) {
    if (entry.name == name) {
      line.terminal.palette = entry.palette;
      return;
    }
  }
  if (line.error.empty()) line.error = "--palette takes vga, 256, 16 or mono, not " + name;
}

// Handlers run in the order of the arguments, and a later one overwrites an earlier one on the
// same field: --mono --palette vga ends with the VGA palette. The scope beside each handler is not
// checked by it but by the parser.
constexpr std::array<Option, 19> kOptions = {{
    {"--help", false, Scope::kAny, [](CommandLine& l, const std::string&) { l.help = true; }},
    {"--version", false, Scope::kAny, [](CommandLine& l, const std::string&) { l.version = true; }},
    {"--mono", false, Scope::kAny,
     [](CommandLine& l, const std::string&) { l.terminal.palette = Palette::kMonochrome; }},
    {"--palette", true, Scope::kAny, SetPalette},
    {"--ascii", false, Scope::kAny, [](CommandLine& l, const std::string&) { l.terminal.ascii = true; }},
    {"--no-mouse", false, Scope::kAny, [](CommandLine& l, const std::string&) { l.terminal.mouse = false; }},
    {"--ice", false, Scope::kAny, [](CommandLine& l, const std::string&) { l.render.ice = true; }},
    {"--classic", false, Scope::kAny, [](CommandLine& l, const std::string&) { l.classic = true; }},
    {"--fonts", true, Scope::kAny, [](CommandLine& l, const std::string& v) { l.fonts = v; }},
    {"--export", true, Scope::kTransfer,
     [](CommandLine& l, const std::string& v) { SetTransfer(l, Transfer::kExport, v); }},
    {"--import", true, Scope::kTransfer,
     [](CommandLine& l, const std::string& v) { SetTransfer(l, Transfer::kImport, v); }},
    {"--format", true, Scope::kConversion, [](CommandLine& l, const std::string& v) { l.formatName = v; }},
    {"--separate", false, Scope::kExport, [](CommandLine& l, const std::string&) { l.separate = true; }},
    {"--9px", false, Scope::kExport, [](CommandLine& l, const std::string&) { l.render.ninePixel = true; }},
    {"--blink-frames", false, Scope::kExport,
     [](CommandLine& l, const std::string&) { l.render.blinkFrames = true; }},
    {"--title", true, Scope::kExport, [](CommandLine& l, const std::string& v) { l.render.title = v; }},
    {"--author", true, Scope::kExport, [](CommandLine& l, const std::string& v) { l.render.author = v; }},
    {"--group", true, Scope::kExport, [](CommandLine& l, const std::string& v) { l.render.group = v; }},
}};

// Only full names match, with no abbreviations. The pointer leads into the constant table, so it
// stays valid; null means there is no such option.
const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// An option used outside what it goes with, named for the message; empty when it is not.
std::string ScopeError(const CommandLine& line, std::string_view name, Scope scope) {
  // The answer depends on the final transfer, so this must run after all arguments are read.
  // --format passes with either direction, while --title beside --import is refused by the second
  // check. The other two scopes always pass here.
  if (scope == Scope::kConversion && line.transfer == Transfer::kNone) {
    return std::string(name) + " goes with --export or --import";
  }
  if (scope == Scope::kExport && line.transfer != Transfer::kExport) {
    return std::string(name) + " goes with --export";
  }
  return {};
}

// Reads the arguments in order; the first fault found is the one the message names.
class Parser {
 public:
  // Keeps a reference, so the arguments must outlive the parser.
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  // A fault does not stop the reading: later options are still applied, and the result comes back
  // with its error text set. Callers therefore have to look at the error before using the other
  // fields.
  CommandLine Parse() {
    bool options = true;
    for (next_ = 0; next_ < args_.size();) {
      // next_ moves on before the option is handled, so TakeOption finds a separate value at next_
      // and steps over it.
      const std::string& arg = args_[next_++];
      if (options && arg == "--") {
        // Only the first -- is dropped; everything after it is a parameter, even another -- or a
        // name such as --ice.
        options = false;
      } else if (options && arg.rfind("--", 0) == 0) {
        TakeOption(arg);
      } else {
        // Arguments with a single dash also end up here, since only two dashes mark an option.
        line_.params.push_back(arg);
      }
    }
    // Judged once every option is in, so that they may come in any order.
    for (const auto& [name, scope] : scoped_) {
      // scoped_ keeps the order of the arguments, so the first misplaced option is named, unless
      // the reading loop has already recorded a fault.
      if (std::string error = ScopeError(line_, name, scope); !error.empty()) Fail(std::move(error));
    }
    return line_;
  }

 private:
  // Keeps the first message and drops later ones, so callers may go on after a fault.
  void Fail(std::string message) {
    if (line_.error.empty()) line_.error = std::move(message);
  }

  // "--name", "--name=value", or "--name" with its value in the next argument.
  void TakeOption(const std::string& arg) {
    // Splits at the first equals sign, so --title=a=b gives the value a=b. Without one, find
    // returns npos and substr yields the whole argument as the name.
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const Option* option = FindOption(name);
    if (option == nullptr) return Fail("unknown option " + arg);
    std::string value;
    if (equals != std::string::npos) {
      if (!option->takesValue) Fail(std::string(name) + " takes no value");
      // An empty value, as in --title=, is accepted here and passed on as it is.
      value = arg.substr(equals + 1);
    } else if (option->takesValue) {
      if (next_ == args_.size()) return Fail(std::string(name) + " needs a value");
      // The next argument is taken whatever it looks like: --title --ice makes the title "--ice"
      // and does not turn iCE colours on.
      value = args_[next_++];
    }
    // Has to come before apply, which sets the transfer; checked afterwards, even a single
    // --export would count as a second one.
    if (option->scope == Scope::kTransfer && line_.transfer != Transfer::kNone) {
      Fail("give one --export or --import");
    }
    option->apply(line_, value);
    // The name is taken from the table rather than from the argument, so the stored view refers to
    // constant text.
    scoped_.emplace_back(option->name, option->scope);
  }

  const std::vector<std::string>& args_;
  // Index of the next unread argument, shared by Parse and TakeOption.
  std::size_t next_ = 0;
  CommandLine line_;
  // Every option applied so far with its scope, kept for the check at the end of Parse.
  std::vector<std::pair<std::string_view, Scope>> scoped_;
};

}  // namespace

// The temporary parser lives until the end of this statement, and the result is a copy, so nothing
// returned depends on its reference to args.
CommandLine ParseCommandLine(const std::vector<std::string>& args) { return Parser(args).Parse(); }

// Written by hand, not built from kOptions, so a change to the table has to be repeated here.
// --ice is listed in both parts because it goes with the editor as well as with a conversion.
std::string UsageText() {
  return "Usage: vorlay [OPTIONS] [--] [FILE NUMBER]\n"
         "       vorlay --export OUT [OPTIONS] FILE N\n"
         "       vorlay --import IN [--format NAME] FILE NUMBER\n"
         "A full-screen designer for 80x25 text screens.\n"
         "\n"
         "  FILE NUMBER     open screen NUMBER (counted from 1) of the screen file FILE\n"
         "  --palette NAME  the colours the terminal is sent: vga (the VGA's own, as 24-bit\n"
         "                  colours), 256 (the nearest of the fixed 256), 16 (the\n"
         "                  terminal's own sixteen) or mono (as a monochrome adapter shows\n"
         "                  them); by default as COLORTERM and the terminal's entry say\n"
         "  --mono          the same as --palette mono\n"
         "  --ice           attribute bit 7 is a bright background, not blink\n"
         "  --ascii         for a terminal that does not decode UTF-8: lines drawn by its\n"
         "                  own line-drawing set, other glyphs as ASCII look-alikes\n"
         "  --no-mouse      do not ask the terminal for the mouse\n"
         "  --classic       the 80x25 design alone: no undo, recovery, information line or\n"
         "                  mouse\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "  --              end of options\n"
         "\n"
         "Converting, without the editor:\n"
         "  --export OUT    write screen N of FILE to OUT; N may be all or a range A-B,\n"
         "                  written as one tall picture (one page, one array) unless OUT\n"
         "                  holds %n, which becomes each screen's number, zero-padded\n"
         "  --separate      one file per screen, OUT's name with -%n before its extension\n"
         "  --import IN     read IN into screen NUMBER of FILE, at most one past its last;\n"
         "                  a taller picture fills the screens after it too\n"
         "  --format NAME   the format, over what OUT's or IN's extension says: ans,\n"
         "                  utf8ans, bin, xb, png, html, txt or c (png, html and c are\n"
         "                  written only); an input is also known by SAUCE or XBin\n"
         "  -               as OUT, standard output (a terminal there is sent only\n"
         "                  utf8ans, txt, html or c); as IN, standard input\n"
         "  --ice           attribute bit 7 is a bright background, not blink\n"
         "  --9px           9-pixel character columns (PNG, and SAUCE's letter spacing)\n"
         "  --blink-frames  a PNG with blinking cells animates their two phases\n"
         "  --title TEXT, --author TEXT, --group TEXT\n"
         "                  SAUCE fields of ANSI and BIN (and the HTML page's title)\n"
         "Exit codes: 0 done, 1 a file could not be read or written as asked, 2 usage.\n"
         "\n"
         "In the editor, F1 shows the keys; Alt-E exports the screen, Alt-I imports one;\n"
         "Alt-Q or Alt-X quits.\n";
}

}  // namespace vorlay
