// Key scripts as text, for tool tests.
#include "key_script.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/pc_keys.h"

namespace vorlay::test {

namespace {

// Turns a key script into calls on an EditorRig. FeedKeyScript walks the text, sending plain
// characters itself and handing the inside of each brace pair to FeedNamed, which looks the name
// up in the table and sends it as an extended or plain key. Keys go out as they are read, so those
// before a malformed token have already reached the rig when the exception is thrown.
struct NamedKey {
  std::string_view name;
  bool extended;
  std::uint8_t code;
};

constexpr std::array kNamedKeys = {
    NamedKey{"L", true, key::kLeft},       NamedKey{"R", true, key::kRight},
    NamedKey{"U", true, key::kUp},         NamedKey{"D", true, key::kDown},
    NamedKey{"Home", true, key::kHome},    NamedKey{"End", true, key::kEnd},
    NamedKey{"PgUp", true, key::kPgUp},    NamedKey{"PgDn", true, key::kPgDn},
    NamedKey{"CtrlR", true, key::kCtrlRight}, NamedKey{"F1", true, key::kF1},
    NamedKey{"F2", true, key::kF2},        NamedKey{"F3", true, key::kF3},
    NamedKey{"F9", true, key::kF9},        NamedKey{"F10", true, key::kF10},
    NamedKey{"AltB", true, key::kAltB},    NamedKey{"Enter", false, key::kEnter},
    NamedKey{"Esc", false, key::kEsc},
};

// The match is exact and case-sensitive; the pointer refers to the static table, so it stays
// valid.
const NamedKey* FindKey(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return &named;
  }
  return nullptr;
}

// A key name, optionally followed by a repeat count ("R3"); "F10" is a name by itself.
void FeedNamed(EditorRig& rig, std::string_view token) {
  // The whole token is tried first, so "F10" is not split into "F" and a count of 10.
  const NamedKey* named = FindKey(token);
  int count = 1;
  if (named == nullptr) {
    // The count starts at the first digit, so a name that contains a digit cannot take one: "F102"
    // splits into "F" and "102" and is rejected.
    const std::size_t digits = token.find_first_of("0123456789");
    if (digits != std::string_view::npos) {
      named = FindKey(token.substr(0, digits));
      count = std::stoi(std::string(token.substr(digits)));
    }
  }
  if (named == nullptr) throw std::invalid_argument("unknown key {" + std::string(token) + "}");
  for (int i = 0; i < count; ++i) {
    if (named->extended) {
      rig.Ext(named->code);
    } else {
      rig.Key(named->code);
    }
  }
}

}  // namespace

void FeedKeyScript(EditorRig& rig, std::string_view script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      // The cast keeps characters above 127 as their byte values where char is signed.
      rig.Key(static_cast<std::uint8_t>(script[i]));
      continue;
    }
    const std::size_t close = script.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in a key script");
    FeedNamed(rig, script.substr(i + 1, close - i - 1));
    // Leaves i on the closing brace, which the loop's increment then steps past.
    i = close;
  }
}

}  // namespace vorlay::test
