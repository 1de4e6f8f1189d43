// terminfo and locale look-ups. <term.h> defines macros with common names (lines,
// columns), so it is included here alone and nowhere else.
#include "terminal/terminal_probe.h"

#include <langinfo.h>
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>

#include "cells/cp437.h"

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

// In UTF-8 every glyph is there; another encoding gets what it has. A glyph must never
// come out as a control byte of that encoding.
std::string GlyphBytes(std::uint8_t code, bool utf8) {
  if (utf8) return Cp437Utf8(code);
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(Cp437Glyph(code)), &state);
  if (length == static_cast<std::size_t>(-1) || length == 0) return "?";
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) return "?";
  }
  return std::string(bytes, length);
}

}  // namespace

int TerminalColours() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return 0;
  const int colours = tigetnum("colors");
  del_curterm(cur_term);
  return colours > 0 ? colours : 0;
}

TerminalCaps TerminfoCaps() {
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
  for (int colour = 0; colour < 16; ++colour) caps.foreground[colour] = WithParameters(setaf, colour);
  for (int colour = 0; colour < 8; ++colour) caps.background[colour] = WithParameters(setab, colour);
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
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int code = 0; code < 256; ++code) caps.glyphs[code] = GlyphBytes(static_cast<std::uint8_t>(code), utf8);
  return caps;
}

std::string LeaveScreenModeBytes() {
  // CAN makes a terminal abandon an escape sequence that a crash cut off halfway.
  std::string bytes = "\x18";
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) bytes += Capability(name);
  return bytes;
}

}  // namespace vorlay
