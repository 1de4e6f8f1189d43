// The status panel (F3) and the help viewer (F1). Both give the screen back exactly as
// they found it and return with lastKey 0, so the command that opened them goes on.
#pragma once

#include <cstdint>
#include <string>

#include "core/editor.h"

namespace vorlay {

void ShowStatus(Editor& ed);
void ShowHelp(Editor& ed);
// Fixed notation rounded to `decimals`, no point for 0, left-padded to `width`.
std::string RealStr(double value, int width, int decimals);

}  // namespace vorlay
