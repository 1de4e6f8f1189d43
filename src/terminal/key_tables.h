// The tables that turn terminal input into PC keys: control bytes, escape
// sequences (by the bytes after ESC), keys a terminal library decoded (by their
// terminfo/curses names), and Alt combinations. Pure data, no terminal library.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cells/keys.h"

namespace vorlay {

// A control byte (0-31, 127) as a key; none for the ones that mean nothing here.
// ESC (27) is not in this table: it starts sequences and is timed by the decoder.
std::optional<Key> KeyForControlByte(std::uint8_t byte);

// A complete escape sequence, given as the bytes after ESC ("[A", "OP", "[1;5D").
std::optional<Key> KeyForEscapeSequence(std::string_view afterEsc);

// A key the terminal library decoded, by its name ("KEY_UP", "KEY_F(3)", "kLFT5").
std::optional<Key> KeyForCursesName(std::string_view name);

// ESC followed by `byte` within the Esc delay: Alt-letter or Alt-digit.
std::optional<Key> KeyForAlt(std::uint8_t byte);

}  // namespace vorlay
