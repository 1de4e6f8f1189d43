// The tables that turn terminal input into PC keys: control bytes, escape
// sequences (by the bytes after ESC), keys a terminal library decoded (by their
// terminfo/curses names), and Alt combinations; and the mouse reports of SGR mode 1006
// into pointer events. Pure data, no terminal library.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cells/keys.h"

namespace vorlay {

// A control byte (0-31, 127) as a key; none for the ones that mean nothing here.
// ESC (27) is not in this table: it starts sequences and is timed by the decoder.
std::optional<Key> KeyForControlByte(std::uint8_t byte);

// A complete escape sequence, given as the bytes after ESC ("[A", "OP", "[1;5D"), a mouse
// report among them.
std::optional<Key> KeyForEscapeSequence(std::string_view afterEsc);

// An SGR mouse report, "[<" button ";" column ";" row and M (pressed, or moved while held)
// or m (let go), as a pointer event: the left button alone (with or without Shift, Alt or
// Ctrl), on a cell of the 80x25 design. Other buttons, the wheel, moves with no button
// held and cells beyond the design (the information row among them) are none.
std::optional<Key> KeyForMouseReport(std::string_view afterEsc);

// A key the terminal library decoded, by its name ("KEY_UP", "KEY_F(3)", "kLFT5").
std::optional<Key> KeyForCursesName(std::string_view name);

// ESC followed by `byte` within the Esc delay: Alt-letter or Alt-digit.
std::optional<Key> KeyForAlt(std::uint8_t byte);

}  // namespace vorlay
