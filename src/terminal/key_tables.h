// The tables that turn terminal input into PC key codes: control bytes, escape
// sequences (by the bytes after ESC), keys a terminal library decoded (by their
// terminfo/curses names), and Alt combinations. Pure data, no terminal library.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlay {

// One PC key: a character code, or an extended key (0, then `code` as its scan code).
struct PcKey {
  bool extended = false;
  std::uint8_t code = 0;
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

constexpr PcKey CharKey(std::uint8_t code) { return {false, code}; }
constexpr PcKey ExtendedKey(std::uint8_t scanCode) { return {true, scanCode}; }

// A control byte (0-31, 127) as a key; none for the ones that mean nothing here.
// ESC (27) is not in this table: it starts sequences and is timed by the decoder.
std::optional<PcKey> KeyForControlByte(std::uint8_t byte);

// A complete escape sequence, given as the bytes after ESC ("[A", "OP", "[1;5D").
std::optional<PcKey> KeyForEscapeSequence(std::string_view afterEsc);

// A key the terminal library decoded, by its name ("KEY_UP", "KEY_F(3)", "kLFT5").
std::optional<PcKey> KeyForCursesName(std::string_view name);

// ESC followed by `byte` within the Esc delay: Alt-letter or Alt-digit.
std::optional<PcKey> KeyForAlt(std::uint8_t byte);

}  // namespace vorlay
