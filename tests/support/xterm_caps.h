// The strings of xterm-256color as its terminfo entry has them, for tests of the frame
// writer and its parts; tests take things away from it to make other terminals.
#pragma once

#include <string>

#include "cells/cp437.h"
#include "terminal/terminal_caps.h"

namespace vorlay::test {

inline ParamString Format(const char* terminfo) { return *ParamString::Parse(terminfo); }

inline TerminalCaps XtermCaps() {
  TerminalCaps caps;
  caps.carriageReturn = "\r";
  caps.left = "\b";
  caps.right = "\x1b[C";
  caps.up = "\x1b[A";
  caps.down = "\n";
  caps.home = "\x1b[H";
  caps.moveTo = Format("\x1b[%i%p1%d;%p2%dH");
  caps.moveLeft = Format("\x1b[%p1%dD");
  caps.moveRight = Format("\x1b[%p1%dC");
  caps.moveUp = Format("\x1b[%p1%dA");
  caps.moveDown = Format("\x1b[%p1%dB");
  caps.column = Format("\x1b[%i%p1%dG");
  caps.row = Format("\x1b[%i%p1%dd");
  caps.eraseChars = Format("\x1b[%p1%dX");
  caps.eraseLine = "\x1b[K";
  caps.eraseBelow = "\x1b[J";
  caps.clear = "\x1b[H\x1b[2J";
  caps.erasesInBackground = true;
  caps.reset = "\x1b(B\x1b[m";
  caps.bold = "\x1b[1m";
  caps.blink = "\x1b[5m";
  caps.underline = "\x1b[4m";
  caps.reverse = "\x1b[7m";
  for (int colour = 0; colour < 16; ++colour) {
    caps.foreground[colour] = "\x1b[" + std::to_string(colour < 8 ? 30 + colour : 82 + colour) + "m";
  }
  for (int colour = 0; colour < 16; ++colour) {
    caps.background[colour] = "\x1b[" + std::to_string(colour < 8 ? 40 + colour : 92 + colour) + "m";
  }
  caps.saveCursor = "\x1b" "7";
  caps.restoreCursor = "\x1b" "8";
  caps.autoMarginsOff = "\x1b[?7l";
  caps.autoMarginsOn = "\x1b[?7h";
  for (int code = 0; code < 256; ++code) caps.glyphs[code] = Cp437Utf8(static_cast<std::uint8_t>(code));
  return caps;
}

// xterm's strings on a terminal that erases in its own colours, not the current ones.
inline TerminalCaps WithoutBackgroundErase() {
  TerminalCaps caps = XtermCaps();
  caps.erasesInBackground = false;
  return caps;
}

// tmux-256color's strings: no ECH, reverse index for one row up, a reset that also goes
// back to the first character set (SI).
inline TerminalCaps TmuxCaps() {
  TerminalCaps caps = XtermCaps();
  caps.eraseChars = {};
  caps.up = "\x1bM";
  caps.reset = "\x1b[m\x0f";
  return caps;
}

// Nothing to move the cursor but its address.
inline TerminalCaps AddressOnly() {
  TerminalCaps caps = XtermCaps();
  caps.carriageReturn = caps.left = caps.right = caps.up = caps.down = caps.home = "";
  caps.moveLeft = caps.moveRight = caps.moveUp = caps.moveDown = caps.column = caps.row = {};
  return caps;
}

// Terminal bytes with their control characters named, for readable failures.
inline std::string NamedControls(const std::string& bytes) {
  std::string text;
  for (char ch : bytes) {
    switch (ch) {
      case '\x1b': text += "ESC"; break;
      case '\r': text += "CR"; break;
      case '\n': text += "LF"; break;
      case '\b': text += "BS"; break;
      default: text += ch;
    }
  }
  return text;
}

}  // namespace vorlay::test
