// Template-driven editing of a one-row field. Each template character says what its
// position accepts; a blank in the template is a position the cursor skips in the
// direction of the last move. The field is never redrawn: one cell per keystroke, except that
// the first character typed over a suggestion blanks the whole field.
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

ScreenLib::FieldInput ScreenLib::InputField(int x, int y, std::string_view templ,
                                            std::uint8_t attr, FieldStart start) {
  // A template without a position to stop on would never reach a key read.
  if (templ.find_first_not_of(' ') == std::string_view::npos) return {};
  std::string result(templ.size(), ' ');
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
  // A suggestion stands until the user moves in the field or types into it.
  bool replacing = start == FieldStart::kFirstKeyReplaces;
  auto blankField = [&] {
    for (int i = 0; i < length; ++i) {
      video_.WriteByte(CellOffset(x + i, y), kBlank);
      video_.WriteByte(CellOffset(x + i, y) + 1, attr);
    }
  };
  place();
  for (;;) {
    if (templ[pos] == ' ') {
      result[pos] = ' ';
      movedBack ? backward() : forward();
      continue;
    }
    const Key key = console_.ReadKey();
    if (key.IsExtended()) {
      movedBack = key == key::kLeft;
      if (key == key::kRight || key == key::kLeft) replacing = false;
      if (key == key::kRight) forward();
      else if (key == key::kLeft) backward();
      else if (key == key::kShiftTab) return {result, key};
      continue;
    }
    const std::uint8_t code = key.Code();
    movedBack = code == code::kBackspace;
    switch (code) {
      case code::kEnter:
      case code::kTab:
      case code::kCtrlZ:
        return {result, key};
      case code::kEsc:
        return {"", key};
      case code::kBackspace:
        replacing = false;
        do backward(); while (templ[pos] == ' ');
        if (templ[pos] != 'D') {
          result[pos] = ' ';
          writeHere(kBlank);
        }
        break;
      default:
        if (Accepts(templ[pos], code)) {
          if (replacing) blankField();
          replacing = false;
          result[pos] = static_cast<char>(code);
          writeHere(code);
          forward();
        }
    }
  }
}

}  // namespace vorlay
