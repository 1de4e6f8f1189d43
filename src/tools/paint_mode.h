// Paint mode (F5): the cells the cursor moves onto take the armed character or the paint colour.
#pragma once

#include "core/editor.h"

namespace vorlay {

// Returns the Enter (painting kept) or Esc (all undone) that ended it.
Key PaintMode(Editor& ed);

}  // namespace vorlay
