// Key tables. Escape sequences list the common xterm, VT220, rxvt and Linux console
// forms of every key the editor uses, so decoding does not depend on what terminfo
// says about the terminal; anything not listed is dropped by the decoder.
#include "terminal/key_tables.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "cells/video.h"

namespace vorlay {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr Key Ext(std::uint8_t scanCode) { return Key::Extended(scanCode); }
constexpr std::uint8_t FKey(int n) { return static_cast<std::uint8_t>(scan::kF1 + n - 1); }

// The bytes after ESC. CSI is "[", SS3 is "O"; "[[" is the Linux console's F1-F5 prefix.
constexpr std::array kEscapeSequences = {
    NamedKey{"[A", Ext(scan::kUp)},       NamedKey{"OA", Ext(scan::kUp)},
    NamedKey{"[B", Ext(scan::kDown)},     NamedKey{"OB", Ext(scan::kDown)},
    NamedKey{"[C", Ext(scan::kRight)},    NamedKey{"OC", Ext(scan::kRight)},
    NamedKey{"[D", Ext(scan::kLeft)},     NamedKey{"OD", Ext(scan::kLeft)},
    NamedKey{"[H", Ext(scan::kHome)},     NamedKey{"OH", Ext(scan::kHome)},
    NamedKey{"[1~", Ext(scan::kHome)},    NamedKey{"[7~", Ext(scan::kHome)},  // VT220, rxvt
    NamedKey{"[F", Ext(scan::kEnd)},      NamedKey{"OF", Ext(scan::kEnd)},
    NamedKey{"[4~", Ext(scan::kEnd)},     NamedKey{"[8~", Ext(scan::kEnd)},   // VT220, rxvt
    NamedKey{"[5~", Ext(scan::kPgUp)},    NamedKey{"[6~", Ext(scan::kPgDn)},
    NamedKey{"[2~", Ext(scan::kInsert)},  NamedKey{"[3~", Ext(scan::kDelete)},
    NamedKey{"[Z", Ext(scan::kShiftTab)},
    // Ctrl-arrows: xterm, older xterm and PuTTY, rxvt, xterm's old SS3 form.
    NamedKey{"[1;5D", Ext(scan::kCtrlLeft)},  NamedKey{"[1;5C", Ext(scan::kCtrlRight)},
    NamedKey{"[5D", Ext(scan::kCtrlLeft)},    NamedKey{"[5C", Ext(scan::kCtrlRight)},
    NamedKey{"Od", Ext(scan::kCtrlLeft)},     NamedKey{"Oc", Ext(scan::kCtrlRight)},
    NamedKey{"O5D", Ext(scan::kCtrlLeft)},    NamedKey{"O5C", Ext(scan::kCtrlRight)},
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
    NamedKey{"KEY_UP", Ext(scan::kUp)},        NamedKey{"KEY_DOWN", Ext(scan::kDown)},
    NamedKey{"KEY_LEFT", Ext(scan::kLeft)},    NamedKey{"KEY_RIGHT", Ext(scan::kRight)},
    NamedKey{"KEY_HOME", Ext(scan::kHome)},    NamedKey{"KEY_END", Ext(scan::kEnd)},
    NamedKey{"KEY_PPAGE", Ext(scan::kPgUp)},   NamedKey{"KEY_NPAGE", Ext(scan::kPgDn)},
    NamedKey{"KEY_IC", Ext(scan::kInsert)},    NamedKey{"KEY_DC", Ext(scan::kDelete)},
    NamedKey{"KEY_BTAB", Ext(scan::kShiftTab)},
    // The keypad's corners, and VT220 Find/Select where Home/End would be.
    NamedKey{"KEY_A1", Ext(scan::kHome)},      NamedKey{"KEY_A3", Ext(scan::kPgUp)},
    NamedKey{"KEY_C1", Ext(scan::kEnd)},       NamedKey{"KEY_C3", Ext(scan::kPgDn)},
    NamedKey{"KEY_FIND", Ext(scan::kHome)},    NamedKey{"KEY_SELECT", Ext(scan::kEnd)},
    NamedKey{"kLFT5", Ext(scan::kCtrlLeft)},   NamedKey{"kRIT5", Ext(scan::kCtrlRight)},
    NamedKey{"KEY_BACKSPACE", Key::Char(code::kBackspace)},
    NamedKey{"KEY_ENTER", Key::Char(code::kEnter)},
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

// Button codes of a mouse report: the low two bits name the button (3: none), 4, 8 and 16
// are Shift, Alt and Ctrl, 32 a move, 64 and 128 the wheel and the buttons past the third.
constexpr int kModifierBits = 4 | 8 | 16;
constexpr int kMotionBit = 32;

// One number of a report and the byte after it; none for anything but 1-4 digits.
std::optional<int> ReportNumber(std::string_view& rest, char end) {
  int value = 0;
  const auto [stop, fault] = std::from_chars(rest.data(), rest.data() + std::min<std::size_t>(rest.size(), 4), value);
  if (fault != std::errc() || stop == rest.data() || stop == rest.data() + rest.size() || *stop != end) {
    return std::nullopt;
  }
  rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()) + 1);
  return value;
}

template <std::size_t N>
std::optional<Key> Find(const std::array<NamedKey, N>& table, std::string_view name) {
  const auto* found = std::find_if(table.begin(), table.end(),
                                   [name](const NamedKey& entry) { return entry.name == name; });
  if (found == table.end()) return std::nullopt;
  return found->key;
}

}  // namespace

std::optional<Key> KeyForControlByte(std::uint8_t byte) {
  if (byte == '\n' || byte == '\r') return Key::Char(code::kEnter);
  if (byte == 127) return Key::Char(code::kBackspace);  // most terminals send DEL for Backspace
  // Ctrl-A ... Ctrl-Z are 1 ... 26 (8 is Backspace, 9 Tab). 0 would read as the start of
  // an extended key, and 28-31 mean nothing here, so those are dropped.
  if (byte >= 1 && byte <= 26) return Key::Char(byte);
  return std::nullopt;
}

std::optional<Key> KeyForEscapeSequence(std::string_view afterEsc) {
  if (afterEsc.starts_with("[<")) return KeyForMouseReport(afterEsc);
  return Find(kEscapeSequences, afterEsc);
}

std::optional<Key> KeyForMouseReport(std::string_view afterEsc) {
  if (!afterEsc.starts_with("[<") || afterEsc.size() < 3) return std::nullopt;
  const char final = afterEsc.back();
  if (final != 'M' && final != 'm') return std::nullopt;
  std::string_view rest = afterEsc.substr(2);
  const std::optional<int> button = ReportNumber(rest, ';');
  const std::optional<int> x = button ? ReportNumber(rest, ';') : std::nullopt;
  const std::optional<int> y = x ? ReportNumber(rest, final) : std::nullopt;
  if (!y || !rest.empty()) return std::nullopt;
  const int plain = *button & ~kModifierBits;
  const bool inside = *x >= 1 && *x <= kScreenColumns && *y >= 1 && *y <= kScreenRows;
  if (!inside || (plain != 0 && plain != kMotionBit)) return std::nullopt;
  if (final == 'm') {
    return plain == 0 ? std::optional(Key::Pointer(PointerAction::kRelease, *x, *y)) : std::nullopt;
  }
  return Key::Pointer(plain == kMotionBit ? PointerAction::kDrag : PointerAction::kPress, *x, *y);
}

std::optional<Key> KeyForCursesName(std::string_view name) { return Find(kCursesNames, name); }

std::optional<Key> KeyForAlt(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') return Ext(kLetterScanCodes[byte - 'a']);
  if (byte >= 'A' && byte <= 'Z') return Ext(kLetterScanCodes[byte - 'A']);
  // Alt-1 ... Alt-9, Alt-0 stand for F1 ... F10 on terminals that keep F-keys for themselves.
  if (byte >= '1' && byte <= '9') return Ext(FKey(byte - '0'));
  if (byte == '0') return Ext(FKey(10));
  return std::nullopt;
}

}  // namespace vorlay
