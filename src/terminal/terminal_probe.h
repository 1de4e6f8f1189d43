// Questions put to terminfo, the environment and the locale: the palette for the terminal
// before curses starts, and, once it has started, the strings the frame writer sends,
// whether the terminal reports the mouse, and the bytes that leave curses' screen mode
// (what the fatal-signal path writes).
#pragma once

#include <string>

#include "terminal/terminal_caps.h"
#include "terminal/terminal_style.h"

namespace vorlay {

// The palette for the terminal that TERM names, as COLORTERM and its terminfo entry have it.
Palette DetectPalette();

// The current terminal's strings and flags, and the CP437 glyphs: in UTF-8, which nearly
// every terminal decodes whatever the locale says, or with `ascii` through the terminal's
// line-drawing set and ASCII stand-ins. Needs curses started.
TerminalCaps TerminfoCaps(bool ascii);

// The terminal's entry names a mouse key (kmous): it reports the mouse when asked.
bool ReportsMouse();

// The locale's encoding is UTF-8: nothing to say about the glyphs being sent in it.
bool LocaleIsUtf8();

// Cancel any half-sent sequence, reset attributes and colours, show the cursor, leave
// keypad mode and the alternate screen.
std::string LeaveScreenModeBytes();

}  // namespace vorlay
