// terminfo, environment and locale look-ups. <term.h> defines macros with common names (lines,
// columns), so it is included here alone and nowhere else.
#include "terminal/terminal_probe.h"

#include <langinfo.h>
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "cells/cp437.h"
#include "terminal/ascii_glyphs.h"

namespace vorlay {

namespace {

// terminfo strings may ask for delays ("$<5>") that only the terminal library's output
// routine understands; terminals of today need none, so the requests are taken out.
std::string WithoutPadding(std::string text) {
  for (std::size_t start; (start = text.find("$<")) != std::string::npos;) {
    const std::size_t end = text.find_first_not_of("0123456789.*/", start + 2);
    if (end == std::string::npos || text[end] != '>') break;
    text.erase(start, end + 1 - start);
  }
  return text;
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives (char*)-1 for a name that is not a string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return WithoutPadding(value);
}

std::string WithParameters(const std::string& format, int first, int second = 0) {
  if (format.empty()) return "";
  const char* result = tiparm(format.c_str(), first, second);
  return result != nullptr ? WithoutPadding(result) : "";
}

// A parameterised string taken apart once; one our parser does not know goes through the
// terminal library at each use.
ParamString Parameterised(const char* name) {
  const std::string format = Capability(name);
  return ParamString::Of(format, [format](int first, int second) { return WithParameters(format, first, second); });
}

// The one-row step down, unless it is a line feed that the terminal driver sends as CR LF.
std::string StepDown() {
  const std::string down = Capability("cud1");
  termios modes{};
  const bool crlf = tcgetattr(STDOUT_FILENO, &modes) != 0 || ((modes.c_oflag & OPOST) && (modes.c_oflag & ONLCR));
  return down == "\n" && crlf ? "" : down;
}

// Erased cells take the current background: bce says so, and tmux and xterm do it though
// some of their entries (tmux-256color, xterm-color) leave the flag out.
bool ErasesInBackground() {
  if (tigetflag("bce") > 0) return true;
  const char* term = std::getenv("TERM");
  const std::string name = term != nullptr ? term : "";
  return name.rfind("tmux", 0) == 0 || name.rfind("xterm", 0) == 0;
}

// The terminal's line-drawing character for each VT100 one, from its acsc pairs.
std::array<char, 128> LineDrawingSet() {
  std::array<char, 128> set{};
  const std::string pairs = Capability("acsc");
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto vt100 = static_cast<unsigned char>(pairs[i]);
    if (vt100 < set.size()) set[vt100] = pairs[i + 1];
  }
  return set;
}

// Glyphs for a terminal that does not decode UTF-8: the line-drawing set switched on and off
// around each character it draws, so that no other glyph can land in it.
void AsciiGlyphs(TerminalCaps& caps) {
  const std::string on = Capability("smacs");
  const std::string off = Capability("rmacs");
  const std::array<char, 128> set = LineDrawingSet();
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const std::optional<char> drawing = LineDrawingOf(byte);
    const char shown = drawing ? set[static_cast<unsigned char>(*drawing)] : '\0';
    const bool printable = shown > 0x20 && shown < 0x7F;
    caps.glyphs[code] = printable && !on.empty() && !off.empty() ? on + shown + off
                                                                  : std::string(1, AsciiStandIn(byte));
  }
}

}  // namespace

Palette DetectPalette() {
  int error = 0;
  ColourFacts facts;
  if (const char* colorTerm = std::getenv("COLORTERM")) facts.colorTerm = colorTerm;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return ChoosePalette(facts);
  facts.colours = std::max(tigetnum("colors"), 0);
  // RGB is an extended capability, a flag in most entries and a number or string in some.
  const char* rgb = tigetstr("RGB");
  facts.directColour = tigetflag("RGB") > 0 || tigetnum("RGB") > 0 ||
                       (rgb != nullptr && rgb != reinterpret_cast<const char*>(-1));
  del_curterm(cur_term);
  return ChoosePalette(facts);
}

TerminalCaps TerminfoCaps(bool ascii) {
  TerminalCaps caps;
  caps.moveTo = Parameterised("cup");
  caps.clear = Capability("clear");
  if (!caps.moveTo.Present() || caps.clear.empty()) {
    throw std::runtime_error("the terminal cannot place the cursor or clear the screen");
  }
  caps.carriageReturn = Capability("cr");
  caps.left = Capability("cub1");
  caps.right = Capability("cuf1");
  caps.up = Capability("cuu1");
  caps.down = StepDown();
  caps.home = Capability("home");
  caps.moveLeft = Parameterised("cub");
  caps.moveRight = Parameterised("cuf");
  caps.moveUp = Parameterised("cuu");
  caps.moveDown = Parameterised("cud");
  caps.column = Parameterised("hpa");
  caps.row = Parameterised("vpa");
  caps.eraseChars = Parameterised("ech");
  caps.eraseLine = Capability("el");
  caps.eraseBelow = Capability("ed");
  caps.erasesInBackground = ErasesInBackground();
  // The colours are formatted once here: their strings are the ones with conditions.
  const std::string setaf = Capability("setaf");
  const std::string setab = Capability("setab");
  const int backgrounds = tigetnum("colors") >= 16 ? 16 : 8;
  for (int colour = 0; colour < 16; ++colour) caps.foreground[colour] = WithParameters(setaf, colour);
  for (int colour = 0; colour < backgrounds; ++colour) caps.background[colour] = WithParameters(setab, colour);
  caps.reset = Capability("sgr0");
  caps.bold = Capability("bold");
  caps.blink = Capability("blink");
  caps.underline = Capability("smul");
  caps.reverse = Capability("rev");
  caps.autoMarginsOff = Capability("rmam");
  caps.autoMarginsOn = Capability("smam");
  caps.saveCursor = Capability("sc");
  caps.restoreCursor = Capability("rc");
  caps.autoMargins = tigetflag("am") > 0;
  caps.pendingWrap = tigetflag("xenl") > 0;
  if (ascii) {
    AsciiGlyphs(caps);
  } else {
    for (int code = 0; code < 256; ++code) caps.glyphs[code] = Cp437Utf8(static_cast<std::uint8_t>(code));
  }
  return caps;
}

bool ReportsMouse() { return !Capability("kmous").empty(); }

bool LocaleIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

std::string LeaveScreenModeBytes() {
  // CAN makes a terminal abandon an escape sequence that a crash cut off halfway.
  std::string bytes = "\x18";
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) bytes += Capability(name);
  return bytes;
}

}  // namespace vorlay
