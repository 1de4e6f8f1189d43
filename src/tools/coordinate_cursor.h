// The coordinate cursor (Alt-U): a junction marker that shows its column and row.
#pragma once

#include "core/editor.h"

namespace vorlay {

void CoordinateCursor(Editor& ed);

}  // namespace vorlay
