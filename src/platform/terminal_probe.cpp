// terminfo look-ups. <term.h> defines macros with common names (lines, columns), so it
// is included here alone and nowhere else.
#include "platform/terminal_probe.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

namespace vorlay {

namespace {

void AppendCapability(std::string& out, const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives (char*)-1 for a name that is not a string capability.
  if (value != nullptr && value != reinterpret_cast<const char*>(-1)) out += value;
}

}  // namespace

int TerminalColours() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return 0;
  const int colours = tigetnum("colors");
  del_curterm(cur_term);
  return colours > 0 ? colours : 0;
}

std::string LeaveScreenModeBytes() {
  // CAN makes a terminal abandon an escape sequence that a crash cut off halfway.
  std::string bytes = "\x18";
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) AppendCapability(bytes, name);
  return bytes;
}

}  // namespace vorlay
