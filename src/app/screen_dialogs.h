// The save (Alt-W) and read (Alt-R) dialogs: one panel over rows 1-6 with a file-name
// field and a screen-number field, edited in place over the current values. Only a
// successful store or read changes fileName, screenNumber, fileSize and screenCount.
#pragma once

#include <cstdint>
#include <string>

#include "core/editor.h"

namespace vorlay {

// Each returns the key that closed it: Esc from a field, the key that dismissed a message,
// or none when the store or read went through.
Key SaveScreenDialog(Editor& ed);
Key ReadScreenDialog(Editor& ed);
// Makes record n of `name` the current screen: its name, number, and the file's size and
// record count as they are now.
void SetCurrentFile(EditorState& st, const std::string& name, std::int16_t n);
// No file is current: an untitled screen 1 of 1.
void SetUntitled(EditorState& st);

}  // namespace vorlay
