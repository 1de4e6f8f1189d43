// Keys as the console delivers them: a typed character with its code, an extended key
// with its PC scan code, or what the pointer did on a cell of the design, as one value. The
// code tables below name both kinds of code; the key:: values name the keys the editor tests.
#pragma once

#include <cstdint>

namespace vorlay {

// The left button pressed on a cell, the pointer moved onto another cell while it is held,
// or the button let go. Other buttons and the wheel are no input of ours.
enum class PointerAction : std::uint8_t { kPress, kDrag, kRelease };

class Key {
 public:
  // No key at all: what a modal routine gives back when it read none.
  constexpr Key() = default;
  static constexpr Key Char(std::uint8_t code) { return Key(Kind::kChar, code); }
  static constexpr Key Extended(std::uint8_t scanCode) { return Key(Kind::kExtended, scanCode); }
  // On cell (x, y) of the design, 1-based: the front end gives no other cells.
  static constexpr Key Pointer(PointerAction action, int x, int y) {
    Key key(Kind::kPointer, 0);
    key.action_ = action;
    key.x_ = static_cast<std::uint8_t>(x);
    key.y_ = static_cast<std::uint8_t>(y);
    return key;
  }

  constexpr bool IsExtended() const { return kind_ == Kind::kExtended; }
  constexpr bool IsPointer() const { return kind_ == Kind::kPointer; }
  // The character code, or the scan code of an extended key; 0, which no key has, for the pointer.
  constexpr std::uint8_t Code() const { return code_; }
  // What the pointer did and where; for a pointer event only.
  constexpr PointerAction Action() const { return action_; }
  constexpr int X() const { return x_; }
  constexpr int Y() const { return y_; }

  friend constexpr bool operator==(Key, Key) = default;

 private:
  enum class Kind : std::uint8_t { kChar, kExtended, kPointer };
  constexpr Key(Kind kind, std::uint8_t code) : kind_(kind), code_(code) {}
  Kind kind_ = Kind::kChar;
  std::uint8_t code_ = 0;
  PointerAction action_ = PointerAction::kPress;
  std::uint8_t x_ = 0;
  std::uint8_t y_ = 0;
};

// The one code a DOS key read leaves behind: the character, or an extended key's scan code.
// The loops that test only this code act alike on a typed character and an extended key
// that share it (a typed "H" is Up, 72; a typed "<" is F2, 60), and users rely on that, so
// those loops call this, visibly, where they read a key.
constexpr std::uint8_t FinalCode(Key key) { return key.Code(); }

// Character codes.
namespace code {
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kCtrlS = 19;
inline constexpr std::uint8_t kCtrlY = 25;
inline constexpr std::uint8_t kCtrlZ = 26;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kSpace = 32;
}  // namespace code

// Scan codes of extended keys.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kAltQ = 16;
inline constexpr std::uint8_t kAltW = 17;
inline constexpr std::uint8_t kAltE = 18;
inline constexpr std::uint8_t kAltR = 19;
inline constexpr std::uint8_t kAltT = 20;
inline constexpr std::uint8_t kAltU = 22;
inline constexpr std::uint8_t kAltI = 23;
inline constexpr std::uint8_t kAltF = 33;
inline constexpr std::uint8_t kAltL = 38;
inline constexpr std::uint8_t kAltX = 45;
inline constexpr std::uint8_t kAltC = 46;
inline constexpr std::uint8_t kAltB = 48;
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF2 = 60;
inline constexpr std::uint8_t kF3 = 61;
inline constexpr std::uint8_t kF5 = 63;
inline constexpr std::uint8_t kF7 = 65;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
}  // namespace scan

namespace key {
inline constexpr Key kBackspace = Key::Char(code::kBackspace);
inline constexpr Key kEnter = Key::Char(code::kEnter);
inline constexpr Key kCtrlS = Key::Char(code::kCtrlS);
inline constexpr Key kCtrlY = Key::Char(code::kCtrlY);
inline constexpr Key kCtrlZ = Key::Char(code::kCtrlZ);
inline constexpr Key kEsc = Key::Char(code::kEsc);
inline constexpr Key kSpace = Key::Char(code::kSpace);
inline constexpr Key kTab = Key::Char(code::kTab);

inline constexpr Key kShiftTab = Key::Extended(scan::kShiftTab);
inline constexpr Key kAltW = Key::Extended(scan::kAltW);
inline constexpr Key kF1 = Key::Extended(scan::kF1);
inline constexpr Key kF2 = Key::Extended(scan::kF2);
inline constexpr Key kLeft = Key::Extended(scan::kLeft);
inline constexpr Key kRight = Key::Extended(scan::kRight);
}  // namespace key

// True for the keys that close a modal tool: Enter keeps, Esc cancels.
constexpr bool IsEnterOrEsc(Key key) { return key == key::kEnter || key == key::kEsc; }

}  // namespace vorlay
