// The quit and clear questions and the shell command of the edit loop; each returns the
// key that closed its panel (none when the shell ran).
#pragma once

#include "core/editor.h"

namespace vorlay {

Key ConfirmQuit(Editor& ed);
Key ConfirmClear(Editor& ed);
Key DosShell(Editor& ed);

}  // namespace vorlay
