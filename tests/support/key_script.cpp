// Key scripts as words, for tests that drive the editor or the screen library.
#include "support/key_script.h"

#include <array>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>

#include "cells/keys.h"
#include "support/editor_rig.h"

namespace vorlay::test {

namespace {

// Translates key scripts into Key values and keys back into script names. ParseKeys splits a
// script into quoted text and words, and hands each word to AddWord, which tries a single
// character, then a pointer action, then a named key. PushKeys sends the parsed keys to a console.
// KeyName searches the same tables the other way round, so a key added to them can be both written
// in a script and named in a failure message.
struct NamedKey {
  std::string_view name;
  bool extended;  // sent as 0 and then the code as its scan code
  std::uint8_t code;
};

// Counts n from 1 and relies on the scan codes of F1 to F10 being consecutive: F10 is kF1 + 9.
constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(scan::kF1 + n - 1); }

// Both lookups take the first entry that matches, so the order would matter if two entries shared
// a name or a code.
constexpr std::array kNamedKeys = {
    NamedKey{"Up", true, scan::kUp},
    NamedKey{"Down", true, scan::kDown},
    NamedKey{"Left", true, scan::kLeft},
    NamedKey{"Right", true, scan::kRight},
    NamedKey{"Home", true, scan::kHome},
    NamedKey{"End", true, scan::kEnd},
    NamedKey{"PgUp", true, scan::kPgUp},
    NamedKey{"PgDn", true, scan::kPgDn},
    NamedKey{"CtrlLeft", true, scan::kCtrlLeft},
    NamedKey{"CtrlRight", true, scan::kCtrlRight},
    NamedKey{"Insert", true, scan::kInsert},
    NamedKey{"Delete", true, scan::kDelete},
    NamedKey{"ShiftTab", true, scan::kShiftTab},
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
    NamedKey{"AltB", true, scan::kAltB},
    NamedKey{"AltC", true, scan::kAltC},
    NamedKey{"AltE", true, scan::kAltE},
    NamedKey{"AltF", true, scan::kAltF},
    NamedKey{"AltI", true, scan::kAltI},
    NamedKey{"AltL", true, scan::kAltL},
    NamedKey{"AltQ", true, scan::kAltQ},
    NamedKey{"AltR", true, scan::kAltR},
    NamedKey{"AltT", true, scan::kAltT},
    NamedKey{"AltU", true, scan::kAltU},
    NamedKey{"AltW", true, scan::kAltW},
    NamedKey{"AltX", true, scan::kAltX},
    NamedKey{"Enter", false, code::kEnter},
    NamedKey{"Esc", false, code::kEsc},
    NamedKey{"Space", false, code::kSpace},
    NamedKey{"Backspace", false, code::kBackspace},
    NamedKey{"Tab", false, code::kTab},
    NamedKey{"CtrlS", false, code::kCtrlS},
    NamedKey{"CtrlY", false, code::kCtrlY},
    NamedKey{"CtrlZ", false, code::kCtrlZ},
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// The cast turns a char that is negative on some platforms into its code from 128 to 255.
Key Typed(char c) { return Key::Char(static_cast<std::uint8_t>(c)); }

constexpr std::array<std::pair<std::string_view, PointerAction>, 3> kPointerActions = {{
    {"Press", PointerAction::kPress}, {"Drag", PointerAction::kDrag}, {"Release", PointerAction::kRelease}}};

// "Press@10,5": the pointer's action on cell (10, 5).
std::optional<Key> PointerWord(std::string_view word) {
  const std::size_t at = word.find('@');
  // The search starts at the @, so a comma before it does not count. Without an @ the start is
  // npos and nothing is found.
  const std::size_t comma = word.find(',', at);
  if (at == std::string_view::npos || comma == std::string_view::npos) return std::nullopt;
  for (const auto& [name, action] : kPointerActions) {
    if (word.substr(0, at) != name) continue;
    // In "Press@10,5" the @ is at index 5 and the comma at 8, so x is the 2 characters from index
    // 6, "10", and y is the rest, "5". std::stoi throws if either part does not start with a
    // number.
    const int x = std::stoi(std::string(word.substr(at + 1, comma - at - 1)));
    const int y = std::stoi(std::string(word.substr(comma + 1)));
    return Key::Pointer(action, x, y);
  }
  // An unknown action falls through to the name lookup in AddWord, which then rejects the word.
  return std::nullopt;
}

// A key name, optionally followed by *n, or a single character.
void AddWord(std::vector<Key>& keys, std::string_view word) {
  // Checked first, so that a lone * or @ is typed as itself and never read as part of a longer
  // form.
  if (word.size() == 1) return keys.push_back(Typed(word[0]));
  if (const std::optional<Key> pointer = PointerWord(word)) return keys.push_back(*pointer);
  int times = 1;
  // "Right*3" has its star at index 5, which gives the name "Right" and 3 copies. A star at the
  // very start is no repeat sign, as no name stands before it.
  if (const std::size_t star = word.find('*'); star != std::string_view::npos && star > 0) {
    times = std::stoi(std::string(word.substr(star + 1)));
    word = word.substr(0, star);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != word) continue;
    const Key key = named.extended ? Key::Extended(named.code) : Key::Char(named.code);
    keys.insert(keys.end(), static_cast<std::size_t>(times), key);
    return;
  }
  throw std::invalid_argument("unknown key in a key script: " + std::string(word));
}

}  // namespace

std::vector<Key> ParseKeys(std::string_view script) {
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < script.size()) {
    if (IsSpace(script[i])) {
      ++i;
      continue;
    }
    // Quoted text runs to the next quote and may hold blanks; a lone quote is typed.
    const std::size_t close = script[i] == '\'' ? script.find('\'', i + 1) : std::string_view::npos;
    // Two quotes with nothing between them add no keys. Scanning resumes right after the closing
    // quote, so a word may follow without a blank.
    if (close != std::string_view::npos) {
      for (const char c : script.substr(i + 1, close - i - 1)) keys.push_back(Typed(c));
      i = close + 1;
      continue;
    }
    // The character at i is not a blank here, so the word has at least one character and the outer
    // loop moves on.
    std::size_t end = i;
    while (end < script.size() && !IsSpace(script[end])) ++end;
    AddWord(keys, script.substr(i, end - i));
    i = end;
  }
  return keys;
}

void PushKeys(ScriptedConsole& console, std::string_view script) {
  // The whole script is parsed before the first push, so a bad word throws with none of its keys
  // on the console.
  for (const Key key : ParseKeys(script)) console.Push(key);
}

void PushKeys(EditorRig& rig, std::string_view script) { PushKeys(rig.console, script); }

Key LastKeyOf(std::string_view script) {
  const std::vector<Key> keys = ParseKeys(script);
  // Calling back() on an empty vector is undefined, hence the check.
  if (keys.empty()) throw std::invalid_argument("an empty key script has no last key");
  return keys.back();
}

std::string KeyName(Key key) {
  if (key.IsPointer()) {
    for (const auto& [name, action] : kPointerActions) {
      if (action == key.Action()) return std::string(name) + "@" + std::to_string(key.X()) + "," + std::to_string(key.Y());
    }
  }
  for (const NamedKey& named : kNamedKeys) {
    // The extended flag has to match too, because a scan code and a typed code can be the same
    // number.
    if (named.extended == key.IsExtended() && named.code == key.Code()) return std::string(named.name);
  }
  if (key == Key{}) return "no key";
  // Printable ASCII that has no name in the table is shown in quotes; other codes fall through to
  // their number, such as "code 200".
  if (!key.IsExtended() && key.Code() >= 32 && key.Code() < 127) {
    // Built by appending: GCC 12 gives a false -Wrestrict for "'" + std::string at -O2.
    std::string name = "'";
    name += static_cast<char>(key.Code());
    name += '\'';
    return name;
  }
  std::string name = key.IsExtended() ? "scan code " : "code ";
  name += std::to_string(key.Code());
  return name;
}

}  // namespace vorlay::test
