// The save (Alt-W) and read (Alt-R) dialogs: one panel over rows 1-6 with a file-name
// field and a screen-number field, edited in place over the current values. Only a
// successful store or read changes fileName, screenNumber, fileSize and screenCount.
#pragma once

#include "core/editor.h"

namespace vorlay {

void SaveScreenDialog(Editor& ed);
void ReadScreenDialog(Editor& ed);

}  // namespace vorlay
