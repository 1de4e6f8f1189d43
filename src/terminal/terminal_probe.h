// Questions put to terminfo and the locale: how many colours the terminal has before
// curses starts, and, once it has started, the strings the frame writer sends and the
// bytes that leave curses' screen mode (what the fatal-signal path writes).
#pragma once

#include <string>

#include "terminal/terminal_caps.h"

namespace vorlay {

// Colours of the terminal on standard output by its terminfo entry; 0 when unknown.
int TerminalColours();

// The current terminal's strings and flags, and the CP437 glyphs in the locale's
// encoding (a glyph the encoding lacks shows as "?"). Needs curses started.
TerminalCaps TerminfoCaps();

// Cancel any half-sent sequence, reset attributes and colours, show the cursor, leave
// keypad mode and the alternate screen.
std::string LeaveScreenModeBytes();

}  // namespace vorlay
