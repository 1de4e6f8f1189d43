// The quit and clear questions and the shell command of the edit loop.
#pragma once

#include "core/editor.h"

namespace vorlay {

void ConfirmQuit(Editor& ed);
void ConfirmClear(Editor& ed);
void DosShell(Editor& ed);

}  // namespace vorlay
