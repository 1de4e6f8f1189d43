// Block mode (F10): mark a rectangle, then move, copy, clear, recolour or frame it.
#pragma once

#include "core/editor.h"

namespace vorlay {

void BlockMode(Editor& ed);
void MoveBlock(Editor& ed);
void ClearBlock(Editor& ed);

}  // namespace vorlay
