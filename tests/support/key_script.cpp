// Key scripts as words, for tests that drive the editor or the screen library.
#include "support/key_script.h"

#include <array>
#include <stdexcept>
#include <string>

#include "cells/keys.h"
#include "support/editor_rig.h"

namespace vorlay::test {

namespace {

struct NamedKey {
  std::string_view name;
  bool extended;  // sent as 0 and then the code as its scan code
  std::uint8_t code;
};

constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(key::kF1 + n - 1); }

constexpr std::array kNamedKeys = {
    NamedKey{"Up", true, key::kUp},
    NamedKey{"Down", true, key::kDown},
    NamedKey{"Left", true, key::kLeft},
    NamedKey{"Right", true, key::kRight},
    NamedKey{"Home", true, key::kHome},
    NamedKey{"End", true, key::kEnd},
    NamedKey{"PgUp", true, key::kPgUp},
    NamedKey{"PgDn", true, key::kPgDn},
    NamedKey{"CtrlLeft", true, key::kCtrlLeft},
    NamedKey{"CtrlRight", true, key::kCtrlRight},
    NamedKey{"Insert", true, key::kInsert},
    NamedKey{"Delete", true, key::kDelete},
    NamedKey{"ShiftTab", true, key::kShiftTab},
    NamedKey{"F1", true, FunctionKey(1)},
    NamedKey{"F2", true, FunctionKey(2)},
    NamedKey{"F3", true, FunctionKey(3)},
    NamedKey{"F4", true, FunctionKey(4)},
    NamedKey{"F5", true, FunctionKey(5)},
    NamedKey{"F6", true, FunctionKey(6)},
    NamedKey{"F7", true, FunctionKey(7)},
    NamedKey{"F8", true, FunctionKey(8)},
    NamedKey{"F9", true, FunctionKey(9)},
    NamedKey{"F10", true, FunctionKey(10)},
    NamedKey{"AltB", true, key::kAltB},
    NamedKey{"AltC", true, key::kAltC},
    NamedKey{"AltF", true, key::kAltF},
    NamedKey{"AltL", true, key::kAltL},
    NamedKey{"AltQ", true, key::kAltQ},
    NamedKey{"AltR", true, key::kAltR},
    NamedKey{"AltU", true, key::kAltU},
    NamedKey{"AltW", true, key::kAltW},
    NamedKey{"AltX", true, key::kAltX},
    NamedKey{"Enter", false, key::kEnter},
    NamedKey{"Esc", false, key::kEsc},
    NamedKey{"Space", false, key::kSpace},
    NamedKey{"Backspace", false, key::kBackspace},
    NamedKey{"Tab", false, key::kTab},
    NamedKey{"CtrlS", false, key::kCtrlS},
    NamedKey{"CtrlZ", false, key::kCtrlZ},
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t'; }

void PushChar(ScriptedConsole& console, char c) { console.Push(static_cast<std::uint8_t>(c)); }

// A key name, optionally followed by *n, or a single character.
void PushWord(ScriptedConsole& console, std::string_view word) {
  if (word.size() == 1) return PushChar(console, word[0]);
  int times = 1;
  if (const std::size_t star = word.find('*'); star != std::string_view::npos && star > 0) {
    times = std::stoi(std::string(word.substr(star + 1)));
    word = word.substr(0, star);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != word) continue;
    for (int i = 0; i < times; ++i) {
      if (named.extended) {
        console.PushExtended(named.code);
      } else {
        console.Push(named.code);
      }
    }
    return;
  }
  throw std::invalid_argument("unknown key in a key script: " + std::string(word));
}

}  // namespace

void PushKeys(ScriptedConsole& console, std::string_view script) {
  std::size_t i = 0;
  while (i < script.size()) {
    if (IsSpace(script[i])) {
      ++i;
      continue;
    }
    // Quoted text runs to the next quote and may hold blanks; a lone quote is typed.
    const std::size_t close = script[i] == '\'' ? script.find('\'', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      for (const char c : script.substr(i + 1, close - i - 1)) PushChar(console, c);
      i = close + 1;
      continue;
    }
    std::size_t end = i;
    while (end < script.size() && !IsSpace(script[end])) ++end;
    PushWord(console, script.substr(i, end - i));
    i = end;
  }
}

void PushKeys(EditorRig& rig, std::string_view script) { PushKeys(rig.console, script); }

}  // namespace vorlay::test
