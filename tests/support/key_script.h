// Key scripts: the keys a test feeds the scripted console, written as words. A word is a
// key name (Up, F10, AltB, Enter, Backspace...), a name with a repeat count (Right*3), a
// single character typed as itself, 'quoted text' typed character by character, or what the
// pointer does on a cell (Press@10,5 Drag@11,5 Release@11,5):
// "F10 Right*3 Down M Right*2 Enter", "CtrlS 'AB' Left Esc".
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cells/keys.h"
#include "support/scripted_console.h"

namespace vorlay::test {

struct EditorRig;

// Throws std::invalid_argument for a word that names no key, so a typo fails the test.
std::vector<Key> ParseKeys(std::string_view script);
void PushKeys(ScriptedConsole& console, std::string_view script);
void PushKeys(EditorRig& rig, std::string_view script);
// The last key of a script: the one that closes a command the script drives to its end.
Key LastKeyOf(std::string_view script);

// A key by its script name ("F2", "Enter"), a typed character in quotes, or its code.
std::string KeyName(Key key);

}  // namespace vorlay::test

namespace vorlay {
// So that a failed comparison of keys names them.
inline void PrintTo(Key key, std::ostream* out) { *out << test::KeyName(key); }

}  // namespace vorlay::test
