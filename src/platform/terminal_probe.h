// Questions put to terminfo: how many colours the terminal has before curses starts,
// and, once it has started, the bytes that leave curses' screen mode (what the fatal-
// signal path writes when it cannot call the terminal library).
#pragma once

#include <string>

namespace vorlay {

// Colours of the terminal on standard output by its terminfo entry; 0 when unknown.
int TerminalColours();

// Cancel any half-sent sequence, reset attributes and colours, show the cursor, leave
// keypad mode and the alternate screen.
std::string LeaveScreenModeBytes();

}  // namespace vorlay
