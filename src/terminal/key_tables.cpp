// Key tables. Escape sequences list the common xterm, VT220, rxvt and Linux console
// forms of every key the editor uses, so decoding does not depend on what terminfo
// says about the terminal; anything not listed is dropped by the decoder.
#include "terminal/key_tables.h"

#include <algorithm>
#include <array>

#include "cells/keys.h"

namespace vorlay {

namespace {

struct NamedKey {
  std::string_view name;
  PcKey key;
};

constexpr PcKey Ext(std::uint8_t scanCode) { return ExtendedKey(scanCode); }
constexpr std::uint8_t FKey(int n) { return static_cast<std::uint8_t>(key::kF1 + n - 1); }

// The bytes after ESC. CSI is "[", SS3 is "O"; "[[" is the Linux console's F1-F5 prefix.
constexpr std::array kEscapeSequences = {
    NamedKey{"[A", Ext(key::kUp)},       NamedKey{"OA", Ext(key::kUp)},
    NamedKey{"[B", Ext(key::kDown)},     NamedKey{"OB", Ext(key::kDown)},
    NamedKey{"[C", Ext(key::kRight)},    NamedKey{"OC", Ext(key::kRight)},
    NamedKey{"[D", Ext(key::kLeft)},     NamedKey{"OD", Ext(key::kLeft)},
    NamedKey{"[H", Ext(key::kHome)},     NamedKey{"OH", Ext(key::kHome)},
    NamedKey{"[1~", Ext(key::kHome)},    NamedKey{"[7~", Ext(key::kHome)},  // VT220, rxvt
    NamedKey{"[F", Ext(key::kEnd)},      NamedKey{"OF", Ext(key::kEnd)},
    NamedKey{"[4~", Ext(key::kEnd)},     NamedKey{"[8~", Ext(key::kEnd)},   // VT220, rxvt
    NamedKey{"[5~", Ext(key::kPgUp)},    NamedKey{"[6~", Ext(key::kPgDn)},
    NamedKey{"[2~", Ext(key::kInsert)},  NamedKey{"[3~", Ext(key::kDelete)},
    NamedKey{"[Z", Ext(key::kShiftTab)},
    // Ctrl-arrows: xterm, older xterm and PuTTY, rxvt, xterm's old SS3 form.
    NamedKey{"[1;5D", Ext(key::kCtrlLeft)},  NamedKey{"[1;5C", Ext(key::kCtrlRight)},
    NamedKey{"[5D", Ext(key::kCtrlLeft)},    NamedKey{"[5C", Ext(key::kCtrlRight)},
    NamedKey{"Od", Ext(key::kCtrlLeft)},     NamedKey{"Oc", Ext(key::kCtrlRight)},
    NamedKey{"O5D", Ext(key::kCtrlLeft)},    NamedKey{"O5C", Ext(key::kCtrlRight)},
    // F1-F4: xterm and VT100 (SS3), VT220 and rxvt (CSI n ~), Linux console (CSI [ A-E).
    NamedKey{"OP", Ext(FKey(1))},   NamedKey{"OQ", Ext(FKey(2))},
    NamedKey{"OR", Ext(FKey(3))},   NamedKey{"OS", Ext(FKey(4))},
    NamedKey{"[11~", Ext(FKey(1))}, NamedKey{"[12~", Ext(FKey(2))},
    NamedKey{"[13~", Ext(FKey(3))}, NamedKey{"[14~", Ext(FKey(4))},
    NamedKey{"[[A", Ext(FKey(1))},  NamedKey{"[[B", Ext(FKey(2))},
    NamedKey{"[[C", Ext(FKey(3))},  NamedKey{"[[D", Ext(FKey(4))},
    NamedKey{"[[E", Ext(FKey(5))},  NamedKey{"[15~", Ext(FKey(5))},
    NamedKey{"[17~", Ext(FKey(6))}, NamedKey{"[18~", Ext(FKey(7))},
    NamedKey{"[19~", Ext(FKey(8))}, NamedKey{"[20~", Ext(FKey(9))},
    NamedKey{"[21~", Ext(FKey(10))},
};

// Names the terminal library gives to keys it decoded itself. The extended names
// (kLFT5, kRIT5) have numbers that differ between terminfo entries, so go by name.
constexpr std::array kCursesNames = {
    NamedKey{"KEY_UP", Ext(key::kUp)},        NamedKey{"KEY_DOWN", Ext(key::kDown)},
    NamedKey{"KEY_LEFT", Ext(key::kLeft)},    NamedKey{"KEY_RIGHT", Ext(key::kRight)},
    NamedKey{"KEY_HOME", Ext(key::kHome)},    NamedKey{"KEY_END", Ext(key::kEnd)},
    NamedKey{"KEY_PPAGE", Ext(key::kPgUp)},   NamedKey{"KEY_NPAGE", Ext(key::kPgDn)},
    NamedKey{"KEY_IC", Ext(key::kInsert)},    NamedKey{"KEY_DC", Ext(key::kDelete)},
    NamedKey{"KEY_BTAB", Ext(key::kShiftTab)},
    // The keypad's corners, and VT220 Find/Select where Home/End would be.
    NamedKey{"KEY_A1", Ext(key::kHome)},      NamedKey{"KEY_A3", Ext(key::kPgUp)},
    NamedKey{"KEY_C1", Ext(key::kEnd)},       NamedKey{"KEY_C3", Ext(key::kPgDn)},
    NamedKey{"KEY_FIND", Ext(key::kHome)},    NamedKey{"KEY_SELECT", Ext(key::kEnd)},
    NamedKey{"kLFT5", Ext(key::kCtrlLeft)},   NamedKey{"kRIT5", Ext(key::kCtrlRight)},
    NamedKey{"KEY_BACKSPACE", CharKey(key::kBackspace)},
    NamedKey{"KEY_ENTER", CharKey(key::kEnter)},
    NamedKey{"KEY_F(1)", Ext(FKey(1))},  NamedKey{"KEY_F(2)", Ext(FKey(2))},
    NamedKey{"KEY_F(3)", Ext(FKey(3))},  NamedKey{"KEY_F(4)", Ext(FKey(4))},
    NamedKey{"KEY_F(5)", Ext(FKey(5))},  NamedKey{"KEY_F(6)", Ext(FKey(6))},
    NamedKey{"KEY_F(7)", Ext(FKey(7))},  NamedKey{"KEY_F(8)", Ext(FKey(8))},
    NamedKey{"KEY_F(9)", Ext(FKey(9))},  NamedKey{"KEY_F(10)", Ext(FKey(10))},
};

// PC scan codes of the letters a-z, for Alt-letter.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

template <std::size_t N>
std::optional<PcKey> Find(const std::array<NamedKey, N>& table, std::string_view name) {
  const auto* found = std::find_if(table.begin(), table.end(),
                                   [name](const NamedKey& entry) { return entry.name == name; });
  if (found == table.end()) return std::nullopt;
  return found->key;
}

}  // namespace

std::optional<PcKey> KeyForControlByte(std::uint8_t byte) {
  if (byte == '\n' || byte == '\r') return CharKey(key::kEnter);
  if (byte == 127) return CharKey(key::kBackspace);  // most terminals send DEL for Backspace
  // Ctrl-A ... Ctrl-Z are 1 ... 26 (8 is Backspace, 9 Tab). 0 would read as the start of
  // an extended key, and 28-31 mean nothing here, so those are dropped.
  if (byte >= 1 && byte <= 26) return CharKey(byte);
  return std::nullopt;
}

std::optional<PcKey> KeyForEscapeSequence(std::string_view afterEsc) {
  return Find(kEscapeSequences, afterEsc);
}

std::optional<PcKey> KeyForCursesName(std::string_view name) { return Find(kCursesNames, name); }

std::optional<PcKey> KeyForAlt(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') return Ext(kLetterScanCodes[byte - 'a']);
  if (byte >= 'A' && byte <= 'Z') return Ext(kLetterScanCodes[byte - 'A']);
  // Alt-1 ... Alt-9, Alt-0 stand for F1 ... F10 on terminals that keep F-keys for themselves.
  if (byte >= '1' && byte <= '9') return Ext(FKey(byte - '0'));
  if (byte == '0') return Ext(FKey(10));
  return std::nullopt;
}

}  // namespace vorlay
