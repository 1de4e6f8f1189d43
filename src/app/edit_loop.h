// The edit loop, where the user types straight onto the screen, and the dispatcher that
// sends every extended key but the cursor keys to its command.
#pragma once

#include "core/editor.h"

namespace vorlay {

void EditLoop(Editor& ed);
void HandleCommandKey(Editor& ed);

}  // namespace vorlay
