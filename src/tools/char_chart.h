// The chart of all 256 characters (F2 inside the tools) and paint mode (F5).
#pragma once

#include "core/editor.h"

namespace vorlay {

void PickChar(Editor& ed);

}  // namespace vorlay
