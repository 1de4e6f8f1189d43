// The frame tool (F9), its live sizing loop and the style cycle, which block mode reuses.
#pragma once

#include "core/editor.h"

namespace vorlay {

void FrameTool(Editor& ed);
// Returns with lastKey still 13 (Enter) or 27 (Esc), for block mode to test.
void SizeFrame(Editor& ed);
// Returns with lastKey 0.
void CycleFrameStyle(Editor& ed);

}  // namespace vorlay
