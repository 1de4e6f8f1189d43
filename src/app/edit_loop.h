// The edit loop, where the user types straight onto the screen, and the dispatcher that
// sends every extended key but the cursor keys to its command.
#pragma once

#include <cstdint>

#include "core/editor.h"

namespace vorlay {

void EditLoop(Editor& ed);
// Runs the command of an extended key, or moves the cursor for a cursor key.
void HandleCommandKey(Editor& ed, std::uint8_t scanCode);

}  // namespace vorlay
