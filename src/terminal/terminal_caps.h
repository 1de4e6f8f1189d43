// What the frame writer knows of a terminal: its strings, computed once (from terminfo,
// or made up in tests), and how it behaves at the edges. An empty string, or a
// ParamString that is not present, is something the terminal cannot do.
#pragma once

#include <array>
#include <string>

#include "terminal/param_string.h"

namespace vorlay {

struct TerminalCaps {
  // Cursor moves. Each single step keeps the other coordinate; `down` is never a line
  // feed that the terminal driver turns into CR LF.
  std::string carriageReturn;
  std::string left;
  std::string right;
  std::string up;
  std::string down;
  std::string home;
  ParamString moveTo;  // row, column, both from 0
  ParamString moveLeft;   // by a count
  ParamString moveRight;
  ParamString moveUp;
  ParamString moveDown;
  ParamString column;  // to a column, from 0
  ParamString row;     // to a row, from 0

  // Erasing: from the cursor on, the cursor staying where it is.
  ParamString eraseChars;  // a count of characters
  std::string eraseLine;   // to the end of the line
  std::string eraseBelow;  // to the end of the screen
  std::string clear;       // the whole screen, cursor home
  bool erasesInBackground = false;  // erased cells take the current background colour

  // The pen: attributes are only switched on; reset switches everything off.
  std::string reset;
  std::string bold;
  std::string blink;
  std::string underline;
  std::string reverse;
  std::array<std::string, 16> foreground;  // by colour slot, in the terminal's order
  std::array<std::string, 16> background;  // 8-15 for iCE colours; empty where there are none

  // The cursor saved and restored with the pen (DECSC/DECRC); empty when it cannot be.
  std::string saveCursor;
  std::string restoreCursor;

  std::string autoMarginsOff;
  std::string autoMarginsOn;
  bool autoMargins = true;
  bool pendingWrap = true;  // after the last column the cursor waits before wrapping

  std::array<std::string, 256> glyphs;  // each code's glyph in the terminal's encoding
};

}  // namespace vorlay
