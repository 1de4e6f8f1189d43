// Paint mode (F5): the cells the cursor moves onto take the armed character or the paint colour.
#pragma once

#include "core/editor.h"

namespace vorlay {

void PaintMode(Editor& ed);

}  // namespace vorlay
