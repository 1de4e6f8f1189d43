// The colour strings of each palette. A terminal of 16 or 8 colours is sent its terminfo
// strings, which name its palette colours; one of 256 colours gets the fixed entry nearest
// each VGA colour from the 6x6x6 cube and the grey ramp (16-255, which themes leave alone),
// and one with direct colour the VGA colour itself. Both go out in the forms every such
// terminal reads, whatever its terminfo entry says of them (SGR 38;5 and 38;2, 48 likewise).
#pragma once

#include "cells/vga_palette.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_style.h"

namespace vorlay {

// The entry of 16-255 closest to `colour`, by the sum of the squared differences.
int NearestFixedColour(Rgb colour);

// `caps` with the 16 foreground and background slots sending `palette`'s colours.
TerminalCaps WithPaletteColours(TerminalCaps caps, Palette palette);

}  // namespace vorlay
