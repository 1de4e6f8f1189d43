// Key scripts: the keys a test feeds the scripted console, written as words. A word is a
// key name (Up, F10, AltB, Enter, Backspace...), a name with a repeat count (Right*3), a
// single character typed as itself, or 'quoted text' typed character by character:
// "F10 Right*3 Down M Right*2 Enter", "CtrlS 'AB' Left Esc".
#pragma once

#include <string_view>

#include "support/scripted_console.h"

namespace vorlay::test {

struct EditorRig;

// Throws std::invalid_argument for a word that names no key, so a typo fails the test.
void PushKeys(ScriptedConsole& console, std::string_view script);
void PushKeys(EditorRig& rig, std::string_view script);

}  // namespace vorlay::test
