// Template-driven editing of a one-row field. Each template character says what its
// position accepts; a blank in the template is a position the cursor skips in the
// direction of the last move. The field is never redrawn: one cell per keystroke.
#include "cells/keys.h"
#include "screen/screen_lib.h"

namespace vorlay {

namespace {

bool IsDigit(std::uint8_t code) { return code >= '0' && code <= '9'; }

bool Accepts(char templ, std::uint8_t code) {
  switch (templ) {
    case 'C': return true;  // the keys it refuses (8, 9, 13, 26, 27) never get here
    case 'S': return code == '+' || code == '-' || code == ' ';
    case 'R': return IsDigit(code) || code == '.' || code == '+' || code == '-' || code == ' ';
    case 'I': return IsDigit(code) || code == ' ';
    case 'D': return IsDigit(code);
    default: return code == static_cast<std::uint8_t>(templ);
  }
}

}  // namespace

void ScreenLib::InputField(int x, int y, std::string_view templ, std::string& result,
                           std::uint8_t& key, std::uint8_t attr) {
  result.assign(templ.size(), ' ');
  // A template without a position to stop on would never reach a key read.
  if (templ.find_first_not_of(' ') == std::string_view::npos) {
    result.clear();
    return;
  }
  const int length = static_cast<int>(templ.size());
  int pos = 0;
  bool movedBack = false;  // the last key was the Left arrow or Backspace
  auto place = [&] { video_.SetCursor(x + pos, y); };
  auto forward = [&] { pos = (pos + 1) % length; place(); };
  auto backward = [&] { pos = (pos + length - 1) % length; place(); };
  auto writeHere = [&](std::uint8_t ch) {
    video_.WriteByte(CellOffset(x + pos, y), ch);
    video_.WriteByte(CellOffset(x + pos, y) + 1, attr);
  };
  place();
  for (;;) {
    if (templ[pos] == ' ') {
      result[pos] = ' ';
      movedBack ? backward() : forward();
      continue;
    }
    const std::uint8_t code = console_.ReadKey();
    if (code == key::kExtended) {
      const std::uint8_t scan = console_.ReadKey();
      movedBack = scan == key::kLeft;
      if (scan == key::kRight) forward();
      else if (scan == key::kLeft) backward();
      else if (scan == key::kShiftTab) { key = key::kShiftTab; return; }
      continue;
    }
    movedBack = code == key::kBackspace;
    switch (code) {
      case key::kEnter:
      case key::kTab:
      case key::kCtrlZ:
        key = code;
        return;
      case key::kEsc:
        result.clear();
        key = key::kEsc;
        return;
      case key::kBackspace:
        do backward(); while (templ[pos] == ' ');
        if (templ[pos] != 'D') {
          result[pos] = ' ';
          writeHere(kBlank);
        }
        break;
      default:
        if (Accepts(templ[pos], code)) {
          result[pos] = static_cast<char>(code);
          writeHere(code);
          forward();
        }
    }
  }
}

}  // namespace vorlay
